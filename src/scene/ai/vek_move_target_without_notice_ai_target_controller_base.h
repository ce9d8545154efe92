#pragma once

#include <array>

#include "scene/ai/vek_ai_target_controller_base.h"

namespace Vekora::AI {

/// Heads for the target that its subclass names without making that obvious: two seconds towards it, two towards a
/// random point nearby, and so on until the owner is found to have arrived.
class VekMoveTargetWithoutNoticeAITargetControllerBase : public VekAITargetControllerBase {
public:
    Engine::Ref<Engine::Transform> GoToLast() override { return AimAt(Target()); }
    /// Starts afresh as soon as there is a current target. It always returns an empty handle.
    Engine::Ref<Engine::Transform> GoToNext() override;
    /// Measures to `Target` itself, not to a swerve point, and is false without one.
    bool IsReachedToTargetPosition(float stoppingDistance) override;

protected:
    /// Where the owner is to end up. While this is empty the last target holds.
    virtual Engine::Ref<Engine::Transform> GetCurrentTarget() = 0;

private:
    /// How far a swerve point may be from the owner, on x and on z.
    static constexpr std::array randomMinMaxList{-10, -9, -8, -7, -6, -5, 5, 6, 7, 8, 9, 10};
    static constexpr float goingCollectableItemDuration = 2, deflectionDuration = 2;  ///< Seconds.

    Engine::Routine Approach();
    Engine::Routine Swerve();

    bool isReachedToTargetPosition = false;
    Engine::Subscription approach;
};

}  // namespace Vekora::AI
