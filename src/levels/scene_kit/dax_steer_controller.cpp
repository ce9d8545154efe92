/*
 * Turns two axis values into one frame of movement for the object that carries the controller.
 * Steering picks a handler by the current mode, and both handlers multiply by the frame time, so a
 * caller has to steer once per frame for steady motion. The joystick variant reads its own axes
 * and passes them to the same two-axis path, so modes and speeds apply to it unchanged.
 */
#include "levels/scene_kit/dax_steer_controller.h"

#include "core/input/vek_input_util.h"
#include "engine/world/world.h"

namespace Vekora::Level {

using Engine::WorldForward, Engine::WorldRight, Engine::WorldUp;

void Describe(Engine::TypeOf<DaxSteerMode>& type) {
    type.Value("AllDirections", DaxSteerMode::AllDirections)
        .Value("Horizontal", DaxSteerMode::Horizontal)
        .Value("Vertical", DaxSteerMode::Vertical);
}

void DaxSteerController::Describe(Engine::TypeOf<DaxSteerController>& type) {
    type.Field("steerMode", &DaxSteerController::steerMode)
        .Field("currentSpeed", &DaxSteerController::currentSpeed)
        .Field("isRotatable", &DaxSteerController::isRotatable)
        .Field("rotateSpeed", &DaxSteerController::rotateSpeed)
        .Operation("SetIsRotatable", &DaxSteerController::SetIsRotatable)
        .Operation("SetCurrentSpeed", &DaxSteerController::SetCurrentSpeed)
        .Operation("SetRotateSpeed", &DaxSteerController::SetRotateSpeed)
        .Operation("SetSteerMode", &DaxSteerController::SetSteerMode);
}

void DaxSteerController::Steer(float horizontalAxisValue, float verticalAxisValue) {
    if (SteerMode() == DaxSteerMode::AllDirections) {
        OnSteerAllDirections(horizontalAxisValue, verticalAxisValue);
    } else if (SteerMode() == DaxSteerMode::Horizontal) {
        // The drag is read afresh on each call and wins whenever it is not exactly 0; only then
        // does the passed axis count.
        const float drag = VekInputUtil::GetCrossPlatformHorizontalAxis(3);
        OnSteerHorizontal(drag != 0 ? drag : horizontalAxisValue);
    }
}

void DaxSteerController::OnSteerAllDirections(float horizontalAxisValue, float verticalAxisValue) {
    Engine::Transform& transform = GetTransform();
    // The direction keeps the size of the axes, so a vertical axis of 0.5 alone moves at half of
    // the current speed.
    const Engine::Vector3 direction = WorldForward * verticalAxisValue + WorldRight * horizontalAxisValue;
    if (IsRotatable()) transform.LookAt(transform.Position() + direction);
    // World space is needed because `LookAt` may just have turned the object; in its own space the
    // heading would be applied twice.
    transform.Translate(direction * Engine::Time::Delta() * CurrentSpeed(), Engine::Space::World);
}

void DaxSteerController::OnSteerHorizontal(float horizontalAxisValue) {
    const float seconds = Engine::Time::Delta();
    Engine::Vector3 direction = WorldForward;
    if (IsRotatable()) {
        // With a rotate speed of 90, an axis of 0.5 and a frame of 0.02 seconds, this turns 0.9
        // degrees.
        GetTransform().Rotate(WorldUp, seconds * horizontalAxisValue * RotateSpeed());
    } else {
        direction += WorldRight * horizontalAxisValue;
    }
    // This also runs at axis 0, so the object keeps advancing for as long as it is steered and has
    // a speed.
    GetTransform().Translate(direction * seconds * CurrentSpeed());
}

void DaxJoystickSteerController::Describe(Engine::TypeOf<DaxJoystickSteerController>& type) {
    type.Base<DaxSteerController>()
        .Field("joystick", &DaxJoystickSteerController::joystick)
        .Operation<void, DaxJoystickSteerController>("Steer", &DaxJoystickSteerController::Steer);
}

void DaxJoystickSteerController::Steer() {
    const Engine::Vector2 axes = Joystick() ? joystick->Direction() : Engine::Vector2(0);
    Steer(axes.x, axes.y);
}

// Keeps what the search finds, so later calls skip it. While nothing is found, each call searches
// again.
Engine::Ref<Engine::Joystick> DaxJoystickSteerController::Joystick() {
    if (!joystick) joystick = Engine::World::FindFirst<Engine::Joystick>();
    return joystick;
}

}  // namespace Vekora::Level
