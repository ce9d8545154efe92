#pragma once

#include <functional>

#include "engine/object/ref.h"

namespace Engine {

/// Has the main thread run `work` with the timers of the next frame that gets there, unless `owner` has ended by then.
/// Any thread may post, given a `Lifetime` taken on the main thread; it must be joined before the application ends.
void PostToMainThread(const Lifetime& owner, std::function<void()> work);

namespace Detail {
void RunPostedWork();
}

}  // namespace Engine
