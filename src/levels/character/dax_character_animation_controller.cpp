/*
 * Turns requests for a speed or an animation into parameter changes on the animator, with ids
 * taken from the settings asset. Each trigger is preceded by a speed of 0. A settings asset that
 * is set after Initialize needs its own ids worked out before it is of use here.
 */
#include "levels/character/dax_character_animation_controller.h"

namespace Vekora::Level::Character {

void DaxCharacterAnimationController::Describe(Engine::TypeOf<DaxCharacterAnimationController>& type) {
    using Self = DaxCharacterAnimationController;
    type.Field("parameterSettings", &Self::parameterSettings)
        .Field("anim", &Self::anim)
        .Operation("SetIsDeath", &Self::SetIsDeath)
        .Operation("Initialize", &Self::Initialize)
        .Operation("Move", &Self::Move)
        .Operation("PlayDeathBackwardAnimation", &Self::PlayDeathBackwardAnimation)
        .Operation("PlayDeathForwardAnimation", &Self::PlayDeathForwardAnimation)
        .Operation("PlayFightIdleAnimation", &Self::PlayFightIdleAnimation)
        .Operation("PlayIdleAnimation", &Self::PlayIdleAnimation)
        .Operation("PlayJumpAnimation", &Self::PlayJumpAnimation)
        .Operation("PlayJoyfulJumpAnimation", &Self::PlayJoyfulJumpAnimation)
        .Operation("StopMovement", &Self::StopMovement);
}

void DaxCharacterAnimationController::Initialize() {
    if (ParameterSettings()) ParameterSettings()->Initialize();
}

void DaxCharacterAnimationController::SetMoveSpeed(float value) {
    // The settings are tested first, so without them no search for an animator is made.
    if (ParameterSettings() && Animator()) Animator()->SetFloat(ParameterSettings()->MoveSpeedParameterHashId(), value);
}

void DaxCharacterAnimationController::Play(Trigger trigger) {
    StopMovement();
    // The trigger is a pointer to a getter, called only now, so it yields the id as it stands
    // after Initialize.
    if (ParameterSettings() && Animator()) Animator()->SetTrigger((*ParameterSettings().*trigger)());
}

void DaxCharacterAnimationController::Die(Trigger trigger) {
    // DaxCharacterMovementController stops moving the character once this flag is set, so it does
    // not raise the speed again after Play has set it to 0.
    SetIsDeath(true);
    Play(trigger);
}

}  // namespace Vekora::Level::Character
