#pragma once

#include <functional>

#include "engine/time/task.h"

namespace Vekora::VekTaskUtil {

/// Runs `execute` now and returns true if `predicate` holds. Otherwise returns false, and runs it in the first frame
/// in which `predicate` holds at `timing`, unless the token is cancelled first. The wait belongs to no scene.
bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute,
                        Engine::FrameTiming timing = Engine::FrameTiming::Frame,
                        Engine::CancellationToken cancellationToken = {});

}  // namespace Vekora::VekTaskUtil
