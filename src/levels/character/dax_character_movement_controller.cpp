/*
 * Moves and turns a character by one frame's share, at the rates in its settings. Move() chooses
 * the axes by steer mode and hands them to the overloads with arguments, which end in the two-axis
 * one, where the death check and the motion are.
 */
#include "levels/character/dax_character_movement_controller.h"

namespace Vekora::Level::Character {

void DaxCharacterMovementController::Describe(Engine::TypeOf<DaxCharacterMovementController>& type) {
    type.Field("settings", &DaxCharacterMovementController::settings)
        .Operation("SetSettings", &DaxCharacterMovementController::SetSettings)
        .Operation("Move", &DaxCharacterMovementController::MoveAsBound);
}

void DaxCharacterMovementController::Move() {
    const auto axes = InputController();
    if (!axes || !Settings()) return;
    switch (Settings()->SteerMode()) {
        case DaxSteerMode::Horizontal: return Move(axes->HorizontalAxisValue());
        case DaxSteerMode::AllDirections: return Move(axes->HorizontalAxisValue(), axes->VerticalAxisValue());
        // Leaves the transform and the animator's speed as they were.
        case DaxSteerMode::Vertical: return;
    }
}

void DaxCharacterMovementController::Move(float horizontalAxisValue, float verticalAxisValue) {
    const auto rules = Settings();
    const auto body = AnimationController();
    // Comes before any change, so a dead character keeps the animator speed that its death set.
    if (!rules || (body && body->IsDeath())) return;
    if (body) body->Move(rules->AnimationSpeed());

    // At speed 7 over 0.02 seconds, a vertical value of 0.5 gives 0.07 units, -1 gives 0.14
    // backwards, and exactly 0 gives 0.14 forwards.
    const float seconds = Engine::Time::Delta(), throttle = verticalAxisValue == 0 ? 1 : verticalAxisValue;
    GetTransform().Translate(Engine::WorldForward * (throttle * rules->Speed() * seconds));
    GetTransform().Rotate(Engine::WorldUp, rules->RotationSpeed() * horizontalAxisValue * seconds);
}

}  // namespace Vekora::Level::Character
