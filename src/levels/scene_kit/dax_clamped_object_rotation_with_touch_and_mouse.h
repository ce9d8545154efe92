#pragma once

#include "engine/world/behaviour.h"

namespace Vekora::Level {

/// Turns its object as the pointer is dragged: up and down for the pitch, sideways for the yaw.
class DaxClampedObjectRotationWithTouchAndMouse : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<DaxClampedObjectRotationWithTouchAndMouse>& type);

protected:
    void OnFrame() override;

private:
    /// Angles beyond 180 count as negative, and only `from` limits those.
    static float ClampAngle(float angle, float from, float to);

    float sensitivityX = 5, sensitivityY = 5;  ///< Degrees a second for each pixel that it moved in the frame.
    float minX = 0, maxX = 0;                  ///< The limits of the pitch.
    float minY = 0, maxY = 0;                  ///< The limits of the yaw.
    Engine::Vector2 previousPointer{0};
};

}  // namespace Vekora::Level
