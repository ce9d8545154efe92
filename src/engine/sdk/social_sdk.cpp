/*
 * Completes initialisation from a timer: the flag is set even if the owner has ended, but the
 * callback is then skipped.
 */
#include "engine/sdk/social_sdk.h"

#include "engine/time/timers.h"

namespace Engine {

void SocialSdk::Initialize(const Lifetime& owner, std::function<void()> onInitialized) {
    Timers::After(Detached, 0, [owner, onInitialized = std::move(onInitialized)] {
        Current().isInitialized = true;
        if (owner.IsAlive() && onInitialized) onInitialized();
    });
}

}  // namespace Engine
