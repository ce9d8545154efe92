/*
 * Gives one point of access to a character's animation, input and movement parts. Each getter
 * finds its part through FindPart when first asked and keeps it, while a setter puts another in
 * its place. When the root becomes ready it fetches the animation part and initialises it, so that
 * the animator's parameter ids are worked out.
 */
#pragma once

#include "levels/character/dax_character_movement_controller.h"

namespace Vekora::Level::Character {

/// The three parts of a character.
class IDaxCharacterController {
public:
    virtual ~IDaxCharacterController() = default;
    // The getters are not const, because a search stores what it finds.
    virtual Engine::Ref<IDaxCharacterAnimationController> AnimationController() = 0;
    virtual void SetAnimationController(const Engine::Ref<IDaxCharacterAnimationController>& value) = 0;
    virtual Engine::Ref<IDaxCharacterInputController> InputController() = 0;
    virtual void SetInputController(const Engine::Ref<IDaxCharacterInputController>& value) = 0;
    virtual Engine::Ref<IDaxCharacterMovementController> MovementController() = 0;
    virtual void SetMovementController(const Engine::Ref<IDaxCharacterMovementController>& value) = 0;
};

/// The root of a character. It finds the parts on its own object or below, and initialises the animation part.
class DaxCharacterController : public Engine::Behaviour, public virtual IDaxCharacterController {
    using Animation = Engine::Ref<IDaxCharacterAnimationController>;
    using Input = Engine::Ref<IDaxCharacterInputController>;
    using Movement = Engine::Ref<IDaxCharacterMovementController>;

public:
    Animation AnimationController() override { return FindPart(*this, animation); }
    // A part that is set after OnReady is not initialised here. The movement part holds its own
    // reference to an animation part, which this leaves unchanged.
    void SetAnimationController(const Animation& value) override { animation = value; }
    Input InputController() override { return FindPart(*this, input); }
    void SetInputController(const Input& value) override { input = value; }
    Movement MovementController() override { return FindPart(*this, movement); }
    void SetMovementController(const Movement& value) override { movement = value; }

protected:
    void OnReady() override {
        // A character without an animation part is allowed and skips this step.
        if (const Animation part = AnimationController()) part->Initialize();
    }

private:
    // While one of these is empty, its getter searches again at each call.
    Animation animation;
    Input input;
    Movement movement;
};

}  // namespace Vekora::Level::Character
