#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

/// Carries out the latest of a series of saves on a thread of its own, with a short rest between two, so that a
/// value that changes every frame costs a few writes a second. A save that throws is tried again until it succeeds
/// or a later one replaces it; of a run of failures the first is logged.
class BackgroundWriter {
public:
    static constexpr std::chrono::milliseconds Rest{100};

    BackgroundWriter() = default;
    ~BackgroundWriter();

    void Submit(std::function<void()> save);
    /// Carries out what is waiting on the calling thread.
    void Flush();

private:
    void Run();

    std::mutex saving;  ///< Held for a whole attempt, so that an older save cannot overtake a newer one.
    bool isFailing = false;

    std::mutex mutex;  ///< Guards the rest.
    std::condition_variable changed;
    std::function<void()> waiting;
    bool isStopping = false;

    std::thread thread;
};

}  // namespace Engine
