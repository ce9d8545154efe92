#include "core/async/vek_task_util.h"

namespace Vekora::VekTaskUtil {
namespace {

Engine::Task<> ExecuteWhen(std::function<bool()> predicate, std::function<void()> execute, Engine::FrameTiming timing) {
    co_await Engine::Until(predicate, timing);
    execute();
}

}  // namespace

bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute, Engine::FrameTiming timing,
                        Engine::CancellationToken cancellationToken) {
    if (predicate()) {
        execute();
        return true;
    }
    Engine::StartTask(Engine::Detached, ExecuteWhen(std::move(predicate), std::move(execute), timing),
                      std::move(cancellationToken));
    return false;
}

}  // namespace Vekora::VekTaskUtil
