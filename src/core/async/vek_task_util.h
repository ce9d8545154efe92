#pragma once

#include <functional>

#include "engine/time/task.h"

namespace Vekora::VekTaskUtil {

/// Runs `execute` now and returns true if `predicate` holds. Otherwise returns false, asks `predicate` again once a
/// frame at `timing` from the next frame on, and runs `execute` in the first frame in which it holds, unless the token
/// is cancelled first. The wait belongs to no scene.
bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute,
                        Engine::FrameTiming timing = Engine::FrameTiming::Frame,
                        Engine::CancellationToken cancellationToken = {});

}  // namespace Vekora::VekTaskUtil
