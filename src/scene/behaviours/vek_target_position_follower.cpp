/*
 * Eases an object towards its target's position plus an offset. `velocity` carries the motion from
 * one frame to the next, so it has to outlive the call. The two camera presets turn the object at
 * once but change only the offset, so the position glides to its new place.
 */
#include "scene/behaviours/vek_target_position_follower.h"

#include "engine/time/time.h"

namespace Vekora {

using namespace Engine;

void VekTargetPositionFollower::Describe(TypeOf<VekTargetPositionFollower>& type) {
    type.Field("offset", &VekTargetPositionFollower::offset)
        .Field("target", &VekTargetPositionFollower::target)
        .Operation("ResetCamera", &VekTargetPositionFollower::ResetCamera)
        .Operation("SetCamera", &VekTargetPositionFollower::SetCamera);
}

void VekTargetPositionFollower::ResetCamera() {
    offset = {0, 9.1f, -7.5f};
    GetTransform().SetLocalEulerAngles({60, 0, 0});
}

void VekTargetPositionFollower::SetCamera() {
    // Added to the offset in force: after `ResetCamera` the first call gives (1, 9.1, -12.5) and
    // the second (2, 9.1, -17.5). The angles are absolute and do not add up.
    offset += Vector3(1, 0, -5);
    GetTransform().SetLocalEulerAngles({40, -10, 0});
}

void VekTargetPositionFollower::OnLateFrame() {
    constexpr float smoothSeconds = 0.3f;
    if (!target) return;
    Transform& transform = GetTransform();
    transform.SetPosition(SmoothDamp(transform.Position(), target->Position() + offset, velocity, smoothSeconds,
                                     Infinity, Time::Delta()));
}

}  // namespace Vekora
