/*
 * Starts a punch tween on a transform's scale and sets the resting scale again when the tween
 * completes.
 */
#include "core/async/punch_scale.h"

#include "engine/world/transform.h"

namespace Vekora::Tweening::VekTransformExt {

Engine::Tween DoPunchScale(Engine::Transform& src, std::function<void()> onCompleteAction, float duration,
                           float scaleMultiplier, Engine::Ease ease) {
    constexpr int vibrato = 10;
    constexpr float elasticity = 1;
    const Engine::Vector3 scale = Engine::Tweens::RestingScale(src);
    // With a resting scale of 2 and a multiplier of 0.1 the punch is 0.2.
    return Engine::Tweens::PunchScale(src, scale * scaleMultiplier, duration, vibrato, elasticity)
        .SetEase(ease)
        .OnComplete([&src, scale, action = std::move(onCompleteAction)] {
            // Restored before the action runs, so the action finds the final scale.
            src.SetLocalScale(scale);
            if (action) action();
        });
}

}  // namespace Vekora::Tweening::VekTransformExt
