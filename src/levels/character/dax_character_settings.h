/*
 * Holds what designers can tune about a character, apart from the code that acts on it. The
 * movement part reads its rates and steer mode at every move, so it keeps no copies that could go
 * stale. The animation part reads parameter ids, which exist only after Initialize has derived
 * them from the names.
 */
#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "levels/scene_kit/dax_steer_controller.h"

namespace Vekora::Level::Character {

// How fast a character moves and turns, and which axes steer it. There are no setters, so the
// values are the defaults below or what the data gives.
class DaxCharacterMovementSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeOf<DaxCharacterMovementSettings>& type);

    // Decides which axes the movement part's Move() reads; a call with explicit axes ignores it.
    DaxSteerMode SteerMode() const { return steerMode; }
    /// Units a second.
    float Speed() const { return speed; }
    /// What the animator's move speed is while the character moves.
    float AnimationSpeed() const { return animationSpeed; }
    /// Degrees a second at full deflection.
    float RotationSpeed() const { return rotationSpeed; }

private:
    DaxSteerMode steerMode = DaxSteerMode::Horizontal;
    // At 7, a frame of 0.02 seconds covers 0.14 units.
    float speed = 7;
    // Goes to the animator only and has no effect on the distance covered.
    float animationSpeed = 2.5f;
    float rotationSpeed = 100;
};

/// What a character's animator calls its parameters.
class DaxCharacterAnimationParameterSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeOf<DaxCharacterAnimationParameterSettings>& type);

    /// Works out the ids from the names. Until then they are 0.
    virtual void Initialize();

    // The animation controller picks one of these through a member pointer of type int () const,
    // so they all have to keep that signature.
    int IdleParameterHashId() const { return idleId; }
    int DeathBackwardParameterHashId() const { return deathBackwardId; }
    int DeathForwardParameterHashId() const { return deathForwardId; }
    int FightIdleParameterHashId() const { return fightIdleId; }
    int JumpParameterHashId() const { return jumpId; }
    int JoyfulJumpParameterHashId() const { return joyfulJumpId; }
    int MoveSpeedParameterHashId() const { return moveSpeedId; }

protected:
    // Protected, so that only Initialize and derived classes can change an id.
    void SetIdleParameterHashId(int value) { idleId = value; }
    void SetDeathBackwardParameterHashId(int value) { deathBackwardId = value; }
    void SetDeathForwardParameterHashId(int value) { deathForwardId = value; }
    void SetFightIdleParameterHashId(int value) { fightIdleId = value; }
    void SetJumpParameterHashId(int value) { jumpId = value; }
    void SetJoyfulJumpParameterHashId(int value) { joyfulJumpId = value; }
    void SetMoveSpeedParameterHashId(int value) { moveSpeedId = value; }

private:
    // Each name has to match a parameter of the animator to have an effect there.
    std::string idleParameterName = "Idle";
    std::string deathBackwardParameterName = "DeathBackward";
    std::string deathForwardParameterName = "DeathForward";
    std::string fightIdleParameterName = "FightIdle";
    std::string jumpParameterName = "Jump";
    std::string joyfulJumpParameterName = "JoyfulJump";
    std::string moveSpeedParameterName = "MoveSpeed";
    // Controllers that refer to the same asset share these ids, so one Initialize serves them all.
    int idleId = 0, deathBackwardId = 0, deathForwardId = 0, fightIdleId = 0;
    int jumpId = 0, joyfulJumpId = 0, moveSpeedId = 0;
};

}  // namespace Vekora::Level::Character
