#pragma once

#include "engine/animation/animator.h"
#include "levels/character/character_part.h"
#include "levels/character/dax_character_settings.h"

namespace Vekora::Level::Character {

/// Drives a character's animator through named parameters.
class IDaxCharacterAnimationController {
public:
    virtual ~IDaxCharacterAnimationController() = default;

    virtual Engine::Ref<Engine::Animator> Animator() = 0;
    virtual void SetAnimator(const Engine::Ref<Engine::Animator>& value) = 0;
    /// Set by the two death animations and cleared only by hand. A dead character does not move.
    virtual bool IsDeath() const = 0;
    virtual void SetIsDeath(bool value) = 0;
    virtual Engine::Ref<DaxCharacterAnimationParameterSettings> ParameterSettings() const = 0;
    virtual void SetParameterSettings(const Engine::Ref<DaxCharacterAnimationParameterSettings>& value) = 0;

    /// Must come before the operations below. The character's root calls it.
    virtual void Initialize() = 0;
    /// Sets the move speed.
    virtual void Move(float value) = 0;
    /// Each of these stops the movement and sets its trigger.
    virtual void PlayDeathBackwardAnimation() = 0;
    virtual void PlayDeathForwardAnimation() = 0;
    virtual void PlayFightIdleAnimation() = 0;
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayJumpAnimation() = 0;
    virtual void PlayJoyfulJumpAnimation() = 0;
    virtual void StopMovement() = 0;
};

/// Without an animator or parameter settings it only keeps `IsDeath`.
class DaxCharacterAnimationController : public Engine::Behaviour, public virtual IDaxCharacterAnimationController {
    using Parameters = DaxCharacterAnimationParameterSettings;

public:
    static void Describe(Engine::TypeOf<DaxCharacterAnimationController>& type);

    Engine::Ref<Engine::Animator> Animator() override { return FindPart(*this, anim); }
    void SetAnimator(const Engine::Ref<Engine::Animator>& value) override { anim = value; }
    bool IsDeath() const override { return isDeath; }
    void SetIsDeath(bool value) override { isDeath = value; }
    Engine::Ref<Parameters> ParameterSettings() const override { return parameterSettings; }
    void SetParameterSettings(const Engine::Ref<Parameters>& value) override { parameterSettings = value; }

    void Initialize() override;
    void Move(float value) override { SetMoveSpeed(value); }
    void PlayDeathBackwardAnimation() override { Die(&Parameters::DeathBackwardParameterHashId); }
    void PlayDeathForwardAnimation() override { Die(&Parameters::DeathForwardParameterHashId); }
    void PlayFightIdleAnimation() override { Play(&Parameters::FightIdleParameterHashId); }
    void PlayIdleAnimation() override { Play(&Parameters::IdleParameterHashId); }
    void PlayJumpAnimation() override { Play(&Parameters::JumpParameterHashId); }
    void PlayJoyfulJumpAnimation() override { Play(&Parameters::JoyfulJumpParameterHashId); }
    void StopMovement() override { SetMoveSpeed(0); }

private:
    using Trigger = int (Parameters::*)() const;

    void SetMoveSpeed(float value);
    void Play(Trigger trigger);
    void Die(Trigger trigger);

    Engine::Ref<Parameters> parameterSettings;
    Engine::Ref<Engine::Animator> anim;
    bool isDeath = false;
};

}  // namespace Vekora::Level::Character
