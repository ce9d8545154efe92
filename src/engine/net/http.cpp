/*
 * Lets tasks await web requests that a `TransferThread` carries out. `Fetch` tells the watcher,
 * starts the transfer through a `Claim`, waits until it is done and moves the response out; `Get`
 * and `GetPicture` differ only in the flag they pass. The claim lives in the coroutine, so
 * destroying an unfinished task abandons its transfer.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/net/transfer_thread.h"
#include "engine/object/per_run.h"

namespace Engine::Http {
namespace {

PerRun<Detail::TransferThread> transfers;
PerRun<std::function<void(const std::string&, std::optional<double>)>> watcher;

/// Keeps a transfer going for as long as it lives itself.
class Claim {
public:
    explicit Claim(Detail::Request request) : transfer(std::make_shared<Detail::Transfer>(std::move(request))) {
        transfers->Start(transfer);
    }
    // A copy would abandon the same transfer a second time.
    Claim(const Claim&) = delete;
    ~Claim() {
        if (!IsDone()) transfers->Abandon(*transfer);
    }

    bool IsDone() const { return transfer->isDone; }
    // Moves the response out, so it may be called once only, and not before `IsDone`.
    Response Take() const { return std::move(transfer->response); }

private:
    std::shared_ptr<Detail::Transfer> transfer;
};

Task<Response> Fetch(std::string url, std::optional<double> timeoutSeconds, bool isPicture) {
    // Has to come first, since the claim takes the address away.
    if (*watcher) (*watcher)(url, timeoutSeconds);
    const Claim claim({std::move(url), App::Identifier() + '/' + App::Version(), timeoutSeconds, isPicture});
    // However quick the answer, a frame passes, so that a loop of failing requests cannot hold the game up.
    co_await NextFrame();
    co_await Until([&claim] { return claim.IsDone(); });
    co_return claim.Take();
}

// Spelled out because `isalnum` depends on the locale and is undefined for negative values.
bool IsUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

}  // namespace

Task<Response> Get(std::string url, std::optional<double> timeoutSeconds) {
    return Fetch(std::move(url), timeoutSeconds, false);
}

Task<Response> GetPicture(std::string url, std::optional<double> timeoutSeconds) {
    return Fetch(std::move(url), timeoutSeconds, true);
}

void SetWatcher(std::function<void(const std::string& url, std::optional<double> timeoutSeconds)> value) {
    *watcher = std::move(value);
}

// For single values, not whole addresses, whose separators it would encode: "a/b c" becomes
// "a%2Fb%20c".
std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // Where char is signed, the byte 0xC3 is -61 and without the cast would come out as "%-3D"
        // instead of "%C3".
        encoded += IsUnreserved(byte) ? std::string{byte} : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace Engine::Http
