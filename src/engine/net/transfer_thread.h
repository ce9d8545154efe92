#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/http.h"

namespace Engine::Http::Detail {

struct Request {
    std::string url, userAgent;
    std::optional<double> timeoutSeconds;
    bool isPicture = false;
};

/// One request, shared by the task that awaits it and the thread that carries it out.
struct Transfer {
    explicit Transfer(Request request) : request(std::move(request)) {}

    const Request request;
    Response response;  ///< The thread's until `isDone`, and the task's from then on.
    std::atomic<bool> isDone = false, isAbandoned = false;
};

struct Inbox;

/// The thread on which every transfer runs. Nothing here waits for the network.
class TransferThread {
public:
    TransferThread();
    TransferThread(const TransferThread&) = delete;
    /// A thread that is too busy to stop within a moment is left to end by itself.
    ~TransferThread();

    void Start(std::shared_ptr<Transfer> transfer);
    void Abandon(Transfer& transfer);

private:
    std::shared_ptr<Inbox> inbox;
    std::thread thread;
};

}  // namespace Engine::Http::Detail
