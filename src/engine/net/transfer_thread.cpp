/*
 * Carries out HTTP requests on one background thread through curl's multi interface. `Start`
 * leaves a transfer in the inbox and wakes the thread; `Serve` takes out what has arrived, turns
 * each transfer into a `Download` and drives them together until their responses are delivered.
 * The mutex guards the inbox, while the downloads themselves are touched by the thread alone. Both
 * sides hold the inbox by shared pointer, so a thread that is left behind can still use it after
 * its `TransferThread` is gone.
 */
#include "engine/net/transfer_thread.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/maths/maths.h"
#include "engine/net/curl_library.h"

namespace Engine::Http::Detail {

using Transfers = std::vector<std::shared_ptr<Transfer>>;

/// All that the two threads share. It lasts until both have let go of it.
struct Inbox {
    /// The mutex must be held.
    void Wake() {
        // The thread sleeps either in the library's poll, while downloads run, or on the condition
        // variable, while there are none, so both are signalled. Holding the mutex keeps `multi`
        // valid during the call, since `Downloads` clears it under the same mutex before cleaning
        // it up.
        if (multi) CurlLibrary::Get().multiWakeUp(multi);
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    Transfers arrivals;
    CURLM* multi = nullptr;  ///< Set while the thread may be waiting inside the library.
    bool isClosed = false, hasStopped = false;
};

namespace {

Response Failure(Outcome outcome, std::string error) { return {outcome, std::move(error)}; }

void Deliver(Transfer& transfer, Response response) {
    // The response must be complete before the flag goes up, because the task may read it as soon
    // as it sees `isDone`.
    transfer.response = std::move(response);
    transfer.isDone = true;
}

/// A transfer that is under way.
class Download {
public:
    Download(CURLM* multi, std::shared_ptr<Transfer> transfer) : multi(multi), transfer(std::move(transfer)) {
        if (!easy) throw std::bad_alloc();
        const Request& request = this->transfer->request;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_USERAGENT, request.userAgent.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // The library reads numeric options as `long`, hence the suffixes here and the `long{}`
        // around the timeout.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 20L);
        Set(CURLOPT_ACCEPT_ENCODING, "");  // Every compression that the library knows.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // A name look-up that hangs is left behind instead of being waited for.
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (const auto seconds = request.timeoutSeconds) {
            // Curl takes 0 as no limit at all, so the least is 1 ms: 2.5 seconds become 2500,
            // while 0.0002 seconds would come to 0 and are raised to 1.
            Set(CURLOPT_TIMEOUT_MS, long{std::max(1, Truncate(*seconds * 1000))});
        }
        // This comes last because a constructor that throws runs no destructor: until here there
        // is nothing that `multiRemove` would have to undo.
        if (curl.multiAdd(multi, easy.get()) != CURLM_OK) throw std::runtime_error("The request cannot be started");
    }
    Download(const Download&) = delete;
    ~Download() { curl.multiRemove(multi, easy.get()); }

    const CURL* Handle() const { return easy.get(); }
    bool IsOver() const { return transfer->isDone || transfer->isAbandoned; }
    void Finish(CURLcode result) { Deliver(*transfer, Conclude(result)); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl.easySetOption(easy.get(), option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl.easyErrorText(result));
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* download) {
        std::string& body = static_cast<Download*>(download)->body;
        // The body never grows past the limit, so the subtraction cannot wrap around. Refusing a
        // chunk makes curl end the transfer with CURLE_WRITE_ERROR, which `Conclude` reports as an
        // answer that is too large.
        if (count > LargestBody - body.size()) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    Response Conclude(CURLcode result) {
        long status = 0;
        curl.easyGetInfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The status goes first, so that an error page that is also too long or cut short is still
        // reported by its status. Without any answer it stays 0 and the result decides.
        if (status >= 400) return Failure(Outcome::ErrorStatus, fmt::format("The server answered {}", status));
        if (result == CURLE_WRITE_ERROR) {
            return Failure(Outcome::ProcessingFailure, fmt::format("The answer is over {} MiB", LargestBody >> 20));
        }
        if (result != CURLE_OK) {
            return Failure(
                result == CURLE_BAD_CONTENT_ENCODING ? Outcome::ProcessingFailure : Outcome::ConnectionFailure,
                errorText.front() ? errorText.data() : curl.easyErrorText(result));
        }
        if (!transfer->request.isPicture) return {.text = std::move(body)};
        try {
            return {.picture = Bitmap::Decode(body, LargestPictureSide)};
        } catch (const std::exception& error) {
            return Failure(Outcome::ProcessingFailure, error.what());
        }
    }

    const CurlLibrary& curl = CurlLibrary::Get();
    CURLM* multi;
    std::shared_ptr<Transfer> transfer;
    std::string body;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    // Declared last and so destroyed first, while the body and the error buffer that the handle
    // points to still exist.
    std::unique_ptr<CURL, decltype(curl.easyCleanup)> easy{curl.easyInit(), curl.easyCleanup};
};

/// The transfers that are under way, and the connections that they leave open for the next.
class Downloads {
public:
    explicit Downloads(Inbox& inbox) : inbox(inbox) {}
    Downloads(const Downloads&) = delete;
    ~Downloads() {
        if (!multi) return;
        // The order matters: first nobody can wake the handle any more, then each download takes
        // itself out of it, and only then is it cleaned up.
        Announce(nullptr);
        running.clear();
        CurlLibrary::Get().multiCleanup(multi);
    }

    bool IsIdle() const { return running.empty(); }

    void Add(const std::shared_ptr<Transfer>& transfer) {
        try {
            // The handle is made with the first transfer and kept, together with its open
            // connections, until the thread ends.
            if (!multi) Announce(multi = CurlLibrary::Get().multiInit());
            running.emplace_back(multi, transfer);
        } catch (const std::exception& error) {
            Deliver(*transfer, Failure(Outcome::ConnectionFailure, error.what()));
        }
    }

    /// Does what can be done now.
    void Advance() {
        // Dropping an abandoned download takes it out of the library, which stops it without a
        // response being delivered.
        std::erase_if(running, std::mem_fn(&Download::IsOver));
        if (IsIdle()) return;
        const CurlLibrary& curl = CurlLibrary::Get();
        int count = 0;
        curl.multiPerform(multi, &count);
        while (const CURLMsg* message = curl.multiNextMessage(multi, &count)) {
            // Every handle in `multi` belongs to an entry of `running`, so the search finds one.
            // The result is read before the erasure, because removing the handle invalidates the
            // message.
            const auto finished = std::ranges::find(running, message->easy_handle, &Download::Handle);
            finished->Finish(message->data.result);
            running.erase(finished);
        }
    }

    /// Until the network or the inbox has news.
    void Wait() const { CurlLibrary::Get().multiPoll(multi, nullptr, 0, 1000, nullptr); }

private:
    void Announce(CURLM* value) {
        const std::scoped_lock lock(inbox.mutex);
        inbox.multi = value;
    }

    Inbox& inbox;
    CURLM* multi = nullptr;
    // A list, since curl holds the address of each download and of its error buffer, and elements
    // must therefore stay where they are.
    std::list<Download> running;
};

void Serve(Inbox& inbox) {
    Downloads downloads(inbox);
    while (true) {
        std::unique_lock lock(inbox.mutex);
        // With downloads under way the condition holds at once, and the waiting is left to `Wait`
        // below.
        inbox.changed.wait(lock, [&] { return inbox.isClosed || !inbox.arrivals.empty() || !downloads.IsIdle(); });
        if (inbox.isClosed) return;
        // Taking the whole batch lets the lock go before any library work, so `Start` is not held
        // up by it.
        const Transfers arrivals = std::exchange(inbox.arrivals, {});
        lock.unlock();

        for (const auto& transfer : arrivals) downloads.Add(transfer);
        downloads.Advance();

        // What came before the library was ready to be woken has woken nobody.
        lock.lock();
        // A transfer that arrived while `inbox.multi` was still null signalled only the condition
        // variable, where nobody was waiting. A wake-up after this check is not lost: curl
        // remembers it and the next poll returns at once.
        const bool hasNews = inbox.isClosed || !inbox.arrivals.empty();
        lock.unlock();
        if (!hasNews && !downloads.IsIdle()) downloads.Wait();
    }
}

}  // namespace

TransferThread::TransferThread()
    : inbox(std::make_shared<Inbox>()), thread([shared = inbox] {
          // By the time this returns its `Downloads` is gone, so `hasStopped` also means that the
          // library's handles are cleaned up.
          Serve(*shared);
          const std::scoped_lock lock(shared->mutex);
          shared->hasStopped = true;
          shared->changed.notify_all();
      }) {}

TransferThread::~TransferThread() {
    constexpr std::chrono::milliseconds patience(20);
    std::unique_lock lock(inbox->mutex);
    inbox->isClosed = true;
    inbox->Wake();
    const bool hasStopped = inbox->changed.wait_for(lock, patience, [this] { return inbox->hasStopped; });
    // Joining with the mutex held cannot deadlock, because the thread raises `hasStopped` during
    // its last hold of it.
    hasStopped ? thread.join() : thread.detach();
}

void TransferThread::Start(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(inbox->mutex);
    inbox->arrivals.push_back(std::move(transfer));
    inbox->Wake();
}

void TransferThread::Abandon(Transfer& transfer) {
    // The flag is raised before the wake-up, so that the thread finds it when it next calls
    // `Advance`.
    transfer.isAbandoned = true;
    const std::scoped_lock lock(inbox->mutex);
    inbox->Wake();
}

}  // namespace Engine::Http::Detail
