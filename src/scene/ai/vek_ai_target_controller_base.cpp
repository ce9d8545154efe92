/*
 * Holds what the target choosers share: an owner, a target and a position to head for, which is a
 * snapshot and does not follow the target as it moves. Choosers pass their pick to `AimAt`, and
 * arrival is then measured against that snapshot unless a subclass overrides the test.
 */
#include "scene/ai/vek_ai_target_controller_base.h"

#include "core/extensions/vek_vector3_ext.h"

namespace Vekora::AI {

using namespace Engine;

void Describe(TypeOf<VekAITargetMode>& type) {
    type.Value("MoveTargetWithoutNotice", VekAITargetMode::MoveTargetWithoutNotice)
        .Value("RandomTarget", VekAITargetMode::RandomTarget)
        .Value("SequentialRandomTarget", VekAITargetMode::SequentialRandomTarget);
}

void VekAITargetControllerBase::Describe(TypeOf<VekAITargetControllerBase>& type) {
    type.Operation("Initialize", &VekAITargetControllerBase::Initialize)
        .Operation("GoToLast", &VekAITargetControllerBase::GoToLast)
        .Operation("GoToNext", &VekAITargetControllerBase::GoToNext)
        .Operation("GoToPosition", &VekAITargetControllerBase::GoToPosition);
}

bool VekAITargetControllerBase::IsReachedToTargetPosition(float stoppingDistance) {
    // Strictly nearer, so a stopping distance of 0 is never reached.
    return HorizontalDistanceTo(targetPosition) < stoppingDistance;
}

Ref<Transform> VekAITargetControllerBase::AimAt(const Ref<Transform>& value) {
    if (!value) return {};
    target = value;
    targetPosition = value->Position();
    return value;
}

// Needs an owner, so `Initialize` comes first. With heights dropped, an owner at (0, 0, 0) is 5
// away from (3, 8, 4).
float VekAITargetControllerBase::HorizontalDistanceTo(Vector3 point) const {
    return length(Extensions::VekVector3Ext::XZ(owner->Position() - point));
}

}  // namespace Vekora::AI
