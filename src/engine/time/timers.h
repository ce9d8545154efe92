#pragma once

#include <functional>

#include "engine/reactive/subscription.h"

/// Calls made later, on the main thread, after the frame's `OnFrame` hooks. Delays are seconds of game time. Each
/// timer ends silently with its owner, and goes on while the owner is inactive.
namespace Engine::Timers {

/// Calls once, and never in the current frame.
Subscription After(const Lifetime& owner, double seconds, std::function<void()> call);

/// Calls first after `delay` (0 is as soon as can be) and then every `interval`, at most once a frame and without
/// drifting. An interval of 0 means every frame.
Subscription Repeat(const Lifetime& owner, double delay, double interval, std::function<void()> call);

inline Subscription Every(const Lifetime& owner, double interval, std::function<void()> call) {
    return Repeat(owner, interval, interval, std::move(call));
}

/// Calls `handler` now with what `read` gives, and again whenever a frame finds it changed.
template <class Read, class Handler>
Subscription Watch(const Lifetime& owner, Read read, Handler handler) {
    auto seen = read();
    handler(seen);
    return Every(owner, 0, [read, handler, seen]() mutable {
        if (auto now = read(); now != seen) handler(seen = now);
    });
}

}  // namespace Engine::Timers
