/*
 * Runs a callback at once if a condition holds, and otherwise hands both to a detached task that
 * waits for it.
 */
#include "core/async/vek_task_util.h"

namespace Vekora::VekTaskUtil {
namespace {

Engine::Task<> ExecuteWhen(std::function<bool()> predicate, std::function<void()> execute, Engine::FrameTiming timing) {
    // The caller has just asked, so the first question here is in the next frame.
    const std::int64_t askedIn = Engine::Time::FrameCount();
    // The frame number is compared first, so the predicate is not called again in a frame that has
    // had its answer: asked in frame 100, it is next called in 101 at the earliest.
    const auto holds = [predicate = std::move(predicate), askedIn] {
        return Engine::Time::FrameCount() > askedIn && predicate();
    };
    co_await Engine::Until(holds, timing);
    execute();
}

}  // namespace

bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute, Engine::FrameTiming timing,
                        Engine::CancellationToken cancellationToken) {
    if (predicate()) {
        execute();
        return true;
    }
    // Both callables move into the coroutine's own parameters, so they outlive this call.
    Engine::StartTask(Engine::Detached, ExecuteWhen(std::move(predicate), std::move(execute), timing),
                      std::move(cancellationToken));
    return false;
}

}  // namespace Vekora::VekTaskUtil
