/*
 * Rotates the object each frame while the left mouse button is held. The pointer's movement since
 * the previous frame is scaled by frame time and sensitivity, added to the current angles and
 * clamped, and the roll is set to 0.
 */
#include "levels/scene_kit/dax_clamped_object_rotation_with_touch_and_mouse.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"

namespace Vekora::Level {

using DragRotation = DaxClampedObjectRotationWithTouchAndMouse;

void DragRotation::Describe(Engine::TypeOf<DragRotation>& type) {
    type.Field("sensitivityX", &DragRotation::sensitivityX)
        .Field("sensitivityY", &DragRotation::sensitivityY)
        .Field("minX", &DragRotation::minX)
        .Field("maxX", &DragRotation::maxX)
        .Field("minY", &DragRotation::minY)
        .Field("maxY", &DragRotation::maxY);
}

void DragRotation::OnFrame() {
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    // Starting from the press makes the first movement zero; otherwise the object would jump by
    // the distance from where the last drag ended.
    if (Engine::Input::WasPressed(Engine::Key::LeftMouse)) previousPointer = pointer;
    if (!Engine::Input::IsHeld(Engine::Key::LeftMouse)) return;

    const Engine::Vector2 movement = pointer - std::exchange(previousPointer, pointer);
    const Engine::Vector3 angles = GetTransform().EulerAngles();
    const float seconds = Engine::Time::Delta();
    GetTransform().SetEulerAngles({ClampAngle(angles.x - seconds * sensitivityY * movement.y, minX, maxX),
                                   ClampAngle(angles.y + seconds * movement.x * sensitivityX, minY, maxY), 0});
}

// With `from` at -30, an angle of -10 becomes 350 and stays, since the limit is 330. An angle of
// 320, which is -40, is raised to 330.
float DragRotation::ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    if (angle > 180) return std::max(angle, from + 360);
    return angle < from ? from : std::min(angle, to);
}

}  // namespace Vekora::Level
