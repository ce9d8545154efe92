/*
 * Binds the two character settings assets to their data and turns the animator's parameter names
 * into ids. The names come from the data or their defaults, and Initialize converts them all in
 * one pass. After that the animation controller works with the ids alone.
 */
#include "levels/character/dax_character_settings.h"

#include "engine/animation/animator.h"

namespace Vekora::Level::Character {

using ParameterSettings = DaxCharacterAnimationParameterSettings;

void DaxCharacterMovementSettings::Describe(Engine::TypeOf<DaxCharacterMovementSettings>& type) {
    // The strings are the names that data uses, so they are kept separate from the members:
    // renaming a member leaves existing data readable, while changing a string does not.
    type.Field("steerMode", &DaxCharacterMovementSettings::steerMode)
        .Field("speed", &DaxCharacterMovementSettings::speed)
        .Field("animationSpeed", &DaxCharacterMovementSettings::animationSpeed)
        .Field("rotationSpeed", &DaxCharacterMovementSettings::rotationSpeed);
}

// Only the names are described. The ids are left out because they are derived from them at run
// time.
void ParameterSettings::Describe(Engine::TypeOf<ParameterSettings>& type) {
    type.Field("idleParameterName", &ParameterSettings::idleParameterName)
        .Field("deathBackwardParameterName", &ParameterSettings::deathBackwardParameterName)
        .Field("deathForwardParameterName", &ParameterSettings::deathForwardParameterName)
        .Field("fightIdleParameterName", &ParameterSettings::fightIdleParameterName)
        .Field("jumpParameterName", &ParameterSettings::jumpParameterName)
        .Field("joyfulJumpParameterName", &ParameterSettings::joyfulJumpParameterName)
        .Field("moveSpeedParameterName", &ParameterSettings::moveSpeedParameterName);
}

// It keeps no record of having run, so each call converts the names afresh and a second call does
// no harm. A new parameter needs a line here as well as a name, an id and a getter, or its id
// stays 0.
void ParameterSettings::Initialize() {
    SetIdleParameterHashId(Engine::Animator::NameToId(idleParameterName));
    SetDeathBackwardParameterHashId(Engine::Animator::NameToId(deathBackwardParameterName));
    SetDeathForwardParameterHashId(Engine::Animator::NameToId(deathForwardParameterName));
    SetFightIdleParameterHashId(Engine::Animator::NameToId(fightIdleParameterName));
    SetJumpParameterHashId(Engine::Animator::NameToId(jumpParameterName));
    SetJoyfulJumpParameterHashId(Engine::Animator::NameToId(joyfulJumpParameterName));
    SetMoveSpeedParameterHashId(Engine::Animator::NameToId(moveSpeedParameterName));
}

}  // namespace Vekora::Level::Character
