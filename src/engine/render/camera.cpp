/*
 * Keeps a per-run roster of the active cameras and turns a camera's place and lens settings into a
 * `View`. Cameras enter the roster on activation and leave it on deactivation, and `Main` and
 * `Shown` search it in its order. `GetView` is the single source of the frustum: both screen
 * conversions work from its axes and `spread`, so they agree with what `Projection` draws.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/object/per_run.h"

namespace Engine {
namespace {

PerRun<Roster<Camera>> running;

}  // namespace

bool View::Sees(const Bounds& box) const {
    const Vector3 center = box.Center() - position, extent = box.Size() * 0.5f;
    // The furthest that any corner of the box reaches along `inward`. The side planes pass through
    // the camera, so only the sign matters there and their normals need no unit length.
    const auto reach = [&](Vector3 inward) { return dot(center, inward) + dot(extent, abs(inward)); };
    return reach(forward) >= nearClip && reach(-forward) >= -farClip && reach(forward * spread.x + right) >= 0 &&
           reach(forward * spread.x - right) >= 0 && reach(forward * spread.y + up) >= 0 &&
           reach(forward * spread.y - up) >= 0;
}

Matrix4 View::Projection() const {
    const float depth = farClip - nearClip;
    // Written row by row and transposed, since glm takes columns. After the division by depth,
    // `nearClip` lands on -1 and `farClip` on 1.
    return transpose(Matrix4(Vector4(right / spread.x, 0), Vector4(up / spread.y, 0),
                             Vector4(forward * ((farClip + nearClip) / depth), -2 * farClip * nearClip / depth),
                             Vector4(forward, 0)));
}

void Camera::Describe(TypeOf<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("narrowestAspect", &Camera::narrowestAspect)
        .Field("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
    Camera* found = nullptr;
    running->ForEach([&found](Camera& camera) {
        if (!found && camera.GetSceneObject().Tag() == "MainCamera") found = &camera;
    });
    return found;
}

Ref<Camera> Camera::Shown() {
    Camera* found = Main().Get();
    running->ForEach([&found](Camera& camera) { found = found ? found : &camera; });
    return found;
}

View Camera::GetView() const {
    const Transform& place = GetTransform();
    const float aspect = Screen::Size().x / Screen::Size().y;
    // With a field of view of 90, a `narrowestAspect` of 1 and a screen of aspect 0.5, this is 1 *
    // 2 = 2, and half the width is 2 * 0.5 = 1, just as on a square screen.
    const float halfHeight =
        std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) / 2) * std::max(1.0f, narrowestAspect / aspect);
    // The near plane stays in front of the camera and the far one at least twice as far, so
    // `Projection` never divides by a depth of zero.
    const float nearest = std::max(nearClip, 0.001f);
    return {.position = place.Position(),
            .right = place.Right(),
            .up = place.Up(),
            .forward = place.Forward(),
            .spread = {halfHeight * aspect, halfHeight},
            .nearClip = nearest,
            .farClip = std::max(farClip, nearest * 2)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const View view = GetView();
    const Vector3 offset = point - view.position;
    const float depth = dot(offset, view.forward);
    // A point level with the camera has no place on the screen, and the division below would be by
    // zero.
    if (depth == 0) return {};
    const Vector2 fromCenter = Vector2(dot(offset, view.right), dot(offset, view.up)) / (view.spread * depth);
    return {(fromCenter + 1.0f) * 0.5f * Screen::Size(), depth};
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const View view = GetView();
    const Vector2 aside = (pixel / Screen::Size() * 2.0f - 1.0f) * view.spread;
    const Vector3 direction = view.forward + view.right * aside.x + view.up * aside.y;
    // `direction` still measures 1 along `forward` here, so multiplying it by `nearClip` ends
    // exactly on the near plane; it is normalized only afterwards.
    return {view.position + direction * view.nearClip, normalize(direction)};
}

void Camera::OnActivated() { running->Add(*this, amongRunning); }
void Camera::OnDeactivated() { running->Remove(amongRunning); }

}  // namespace Engine
