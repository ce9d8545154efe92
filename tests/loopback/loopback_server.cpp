/*
 * Answers GET requests on the loopback address from a table that the test fills, and notes each
 * request it handles. The server listens on a thread of its own, so the table, the notes and the
 * release flag are shared under one mutex. The constructor returns once the server is running, and
 * the destructor lets waiting handlers go before it stops the server and puts the environment
 * back.
 */
#include "loopback/loopback_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* Host = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // Naming the subject as its own issuer is what makes the certificate self-signed. The
    // signature has to come last, because it covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before any wait, so a held request already shows in `Requests`. The query is kept
        // here but plays no part in the choice of the answer.
        requests.push_back(request.target);
        // Copied, because the wait below gives up the lock and `Serve` may replace the entry
        // meanwhile. The flag in that wait lets a request through that arrives after the release.
        const Answer answer = answers.contains(request.path) ? answers.at(request.path) : Answer{.status = 404};
        if (answer.manner == Manner::Held) released.wait(lock, [this] { return isReleased; });

        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (answer.manner != Manner::Dropped) return response.set_content(answer.body, "application/octet-stream");
        // Announces one byte more than it sends: for a body of 3 bytes the client expects 4.
        // Returning false then breaks the response off. The body is captured by value because the
        // provider runs after `Handle` has returned.
        response.set_content_provider(answer.body.size() + 1, "application/octet-stream",
                                      [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }

    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::string url;
    // An empty optional stands for a variable that was not set, which is to be unset again and not
    // left as an empty string.
    std::map<std::string, std::optional<std::string>> earlierEnvironment;

    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer(Tls tls) : state(std::make_unique<State>()) {
    state->server = tls == Tls::None ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *state->server;
    server.Get(".*", std::bind_front(&State::Handle, state.get()));
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the server.
    // Binding comes before the thread starts, since the URL needs the port that the system picks.
    state->url = fmt::format("{}://{}:{}", tls == Tls::None ? "http" : "https", Host, server.bind_to_any_port(Host));
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(100us);
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting for its release would keep the listener from finishing, and the join
    // below would hang.
    Release();
    state->server->stop();
    state->listener.join();
    for (const auto& [variable, value] : state->earlierEnvironment) {
        value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str());
    }
}

std::string LoopbackServer::Url(const std::string& path) const { return state->url + path; }

void LoopbackServer::StandInFor(const std::string& variable) {
    const char* earlier = std::getenv(variable.c_str());
    // `emplace` keeps the first value, so naming the same variable twice does not save this
    // server's own URL as the earlier one.
    state->earlierEnvironment.emplace(variable, earlier ? std::optional<std::string>(earlier) : std::nullopt);
    setenv(variable.c_str(), state->url.c_str(), 1);
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(state->mutex);
    state->answers[path] = std::move(answer);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(state->mutex);
    state->isReleased = true;
    state->released.notify_all();
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

bool AwaitInRealTime(Sandbox& sandbox, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The condition is tested before the clock, so one that already holds runs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(500us);
        sandbox.app->Frame({});
    }
    return true;
}

}  // namespace Testing
