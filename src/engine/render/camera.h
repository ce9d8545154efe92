#pragma once

#include "engine/world/behaviour.h"

namespace Engine {

/// What a camera sees in one frame, in world space.
struct View {
    Vector3 position, right, up, forward;
    Vector2 spread;  ///< Half the width and half the height of the picture at distance 1.
    float nearClip = 0, farClip = 0;

    /// The distance of a point along `forward`.
    float DepthOf(Vector3 point) const { return dot(point - position, forward); }
    /// False only when nothing of the box is in the picture.
    bool Sees(const Bounds& box) const;
    /// From the world, moved so that the camera is at its origin, to clip space.
    Matrix4 Projection() const;
};

/// Looks along its forward axis, onto the whole screen. The main camera is the one that is shown; without one, the
/// camera that has been running longest.
class Camera final : public Behaviour {
public:
    static void Describe(TypeOf<Camera>& type);

    /// The first running camera whose object has the tag "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    static Ref<Camera> Shown();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    /// What shows behind everything in a scene without an `Environment`.
    Color Background() const { return background; }

    View GetView() const;
    /// Pixels from the bottom left, and as z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 pixel) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    float fieldOfView = 60;
    float nearClip = 0.3f, farClip = 1000;
    /// Width over height. A screen narrower than this sees as much to the sides as one of this shape, and more above
    /// and below.
    float narrowestAspect = 0;
    Color background{0.19f, 0.3f, 0.47f};
    RosterPlace amongRunning;
};

}  // namespace Engine
