#pragma once

#include <optional>

#include "engine/maths/maths.h"

namespace Engine {

/// Watches a point from frame to frame, and tells travelling from being put somewhere else.
class MotionTracker {
public:
    /// The way that the point has travelled in `seconds`. Nothing the first time, and nothing for a jump: a way that
    /// is both longer than anything plausibly covers and out of all proportion to the speed so far.
    std::optional<Vector3> Step(Vector3 position, float seconds) {
        const std::optional<Vector3> before = last;
        last = position;
        if (!before) return {};
        const float distance = length(position - *before);
        const bool isJump = distance > std::max(5 + 1000 * seconds, 3 * speed * seconds);
        if (seconds > 0) speed = distance / seconds;
        return isJump ? std::nullopt : std::optional(position - *before);
    }

private:
    std::optional<Vector3> last;
    float speed = 0;
};

}  // namespace Engine
