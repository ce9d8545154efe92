/*
 * Submit puts a save into a single slot, where a later one replaces it, and the worker thread in
 * Run calls Flush to take it out and carry it out. A save that throws goes back into the slot
 * unless a newer one is there by then. Destruction stops the worker without carrying out what
 * still waits, so a last save needs a Flush first.
 */
#include "engine/storage/background_writer.h"

#include <utility>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine {

BackgroundWriter::~BackgroundWriter() {
    if (!thread.joinable()) return;
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    changed.notify_one();
    thread.join();
}

void BackgroundWriter::Submit(std::function<void()> save) {
    bool wasIdle = false;
    {
        const std::scoped_lock lock(mutex);
        wasIdle = !std::exchange(waiting, std::move(save));
    }
    if (wasIdle) changed.notify_one();
    if (!thread.joinable()) thread = std::thread(&BackgroundWriter::Run, this);
}

void BackgroundWriter::Flush() {
    // Taken before the slot is emptied; otherwise another caller could take a newer save and
    // finish it before this older one.
    const std::scoped_lock attempt(saving);
    std::unique_lock lock(mutex);
    std::function<void()> save = std::exchange(waiting, nullptr);
    if (!save) return;
    lock.unlock();
    try {
        save();
        isFailing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(isFailing, true))
            Log::Error(fmt::format("Saving failed and will be tried again. {}", error.what()));
        lock.lock();
        if (!waiting) waiting = std::move(save);
        changed.notify_one();
    }
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return waiting || isStopping; });
        if (isStopping) return;
        // Counted from the start of the attempt: a save that takes 30 ms leaves 70 ms of rest.
        const auto next = std::chrono::steady_clock::now() + Rest;
        lock.unlock();
        Flush();
        lock.lock();
        changed.wait_until(lock, next, [this] { return isStopping; });
    }
}

}  // namespace Engine
