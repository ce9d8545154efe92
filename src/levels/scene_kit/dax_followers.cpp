/*
 * Moves two kinds of follower once a frame. One projects a world position to the screen and takes
 * the result as its own position; the other stays in world space, and runs in the late frame so
 * that it sees where the target ended up.
 */
#include "levels/scene_kit/dax_followers.h"

#include "engine/render/camera.h"

namespace Vekora::Level {

void DaxTargetFollower::Describe(Engine::TypeOf<DaxTargetFollower>& type) {
    type.Field("target", &DaxTargetFollower::target).Field("offset", &DaxTargetFollower::offset);
}

void DaxTargetFollower::OnFrame() {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    // The offset is added before the projection, so under a perspective camera it covers fewer
    // pixels the farther away the target is.
    if (target && camera) GetTransform().SetPosition(camera->WorldToScreenPoint(target->Position() + offset));
}

void DaxSmoothCameraFollow::Describe(Engine::TypeOf<DaxSmoothCameraFollow>& type) {
    type.Field("smoothFollow", &DaxSmoothCameraFollow::smoothFollow)
        .Field("smoothTime", &DaxSmoothCameraFollow::smoothTime)
        .Field("followOffset", &DaxSmoothCameraFollow::followOffset)
        .Field("target", &DaxSmoothCameraFollow::target)
        .Operation("SetSmoothFollow", &DaxSmoothCameraFollow::SetSmoothFollow)
        .Operation("SetSmoothTime", &DaxSmoothCameraFollow::SetSmoothTime)
        .Operation("SetTarget", &DaxSmoothCameraFollow::SetTarget)
        .Operation("SetFollowOffset", &DaxSmoothCameraFollow::SetFollowOffset);
}

void DaxSmoothCameraFollow::OnLateFrame() {
    if (!Target()) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 desired = Target()->Position() + FollowOffset();
    if (!SmoothFollow()) return transform.SetPosition(desired);
    // `SmoothDamp` updates `velocity` on each call, so it has to be kept between frames for the
    // glide to be even. Infinity means no limit on speed.
    transform.SetPosition(Engine::SmoothDamp(transform.Position(), desired, velocity, SmoothTime(), Engine::Infinity,
                                             Engine::Time::Delta()));
}

}  // namespace Vekora::Level
