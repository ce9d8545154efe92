/*
 * Leads an owner to its target by detours. `GoToNext` starts a routine that waits, frame by frame,
 * for a current target and then heads by turns for it and for a random point. The routine measures
 * no distance itself: `IsReachedToTargetPosition` leaves its answer in a shared flag, so the
 * swerving ends only if a caller keeps asking.
 */
#include "scene/ai/vek_move_target_without_notice_ai_target_controller_base.h"

#include "engine/maths/random.h"

namespace Vekora::AI {

using namespace Engine;

Ref<Transform> VekMoveTargetWithoutNoticeAITargetControllerBase::GoToNext() {
    // Ends the earlier routine first, so that two do not steer the same owner at once.
    approach.End();
    approach = StartRoutine(Approach());
    return {};
}

bool VekMoveTargetWithoutNoticeAITargetControllerBase::IsReachedToTargetPosition(float stoppingDistance) {
    if (!Target()) return false;
    isReachedToTargetPosition = HorizontalDistanceTo(Target()->Position()) < stoppingDistance;
    return isReachedToTargetPosition;
}

Routine VekMoveTargetWithoutNoticeAITargetControllerBase::Approach() {
    while (!AimAt(GetCurrentTarget())) co_await NextFrame();
    co_await Swerve();
}

Routine VekMoveTargetWithoutNoticeAITargetControllerBase::Swerve() {
    const auto drawOffset = [] {
        return randomMinMaxList[Random::Range(0, static_cast<int>(randomMinMaxList.size()))];
    };

    isReachedToTargetPosition = false;
    // Tested once a round, so after an arrival the rest of the round's four seconds still runs,
    // and a later query that finds the owner away again clears the flag.
    while (!isReachedToTargetPosition) {
        co_await Delay(goingCollectableItemDuration);
        // Each axis shifts by at least 5, so the point lies between about 7.1 (5, 5) and 14.1 (10,
        // 10) from the owner.
        const int dx = drawOffset(), dz = drawOffset();
        GoToPosition(Owner()->Position() + Vector3(dx, 0, dz));

        co_await Delay(deflectionDuration);
        const Ref<Transform> current = GetCurrentTarget();
        if (AimAt(current ? current : Target())) GoToPosition(TargetPosition());
    }
}

}  // namespace Vekora::AI
