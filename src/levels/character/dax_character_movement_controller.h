#pragma once

#include <optional>

#include "levels/character/dax_character_animation_controller.h"
#include "levels/character/dax_character_input_controller.h"

namespace Vekora::Level::Character {

/// Moves a character by one frame's worth at each call.
class IDaxCharacterMovementController {
public:
    virtual ~IDaxCharacterMovementController() = default;

    virtual Engine::Ref<IDaxCharacterAnimationController> AnimationController() = 0;
    virtual void SetAnimationController(const Engine::Ref<IDaxCharacterAnimationController>& value) = 0;
    virtual Engine::Ref<IDaxCharacterInputController> InputController() = 0;
    virtual void SetInputController(const Engine::Ref<IDaxCharacterInputController>& value) = 0;
    virtual Engine::Ref<DaxCharacterMovementSettings> Settings() const = 0;
    virtual void SetSettings(const Engine::Ref<DaxCharacterMovementSettings>& value) = 0;

    /// With those axes of the input part that the steer mode uses.
    virtual void Move() = 0;
    virtual void Move(float horizontalAxisValue) = 0;
    /// The horizontal axis turns it. The vertical one is the share of its speed, but 0 means full speed ahead.
    virtual void Move(float horizontalAxisValue, float verticalAxisValue) = 0;
};

/// It stands still without settings, and `Move()` does without an input part.
class DaxCharacterMovementController : public Engine::Behaviour, public virtual IDaxCharacterMovementController {
public:
    static void Describe(Engine::TypeOf<DaxCharacterMovementController>& type);

    Engine::Ref<IDaxCharacterAnimationController> AnimationController() override { return FindPart(*this, animation); }
    void SetAnimationController(const Engine::Ref<IDaxCharacterAnimationController>& value) override {
        animation = value;
    }
    Engine::Ref<IDaxCharacterInputController> InputController() override { return FindPart(*this, input); }
    void SetInputController(const Engine::Ref<IDaxCharacterInputController>& value) override { input = value; }
    Engine::Ref<DaxCharacterMovementSettings> Settings() const override { return settings; }
    void SetSettings(const Engine::Ref<DaxCharacterMovementSettings>& value) override { settings = value; }

    void Move() override;
    void Move(float horizontalAxisValue) override { Move(horizontalAxisValue, 0); }
    void Move(float horizontalAxisValue, float verticalAxisValue) override;

private:
    /// "Move" for data, where the argument may be left out.
    void MoveAsBound(std::optional<float> horizontalAxisValue) {
        horizontalAxisValue ? Move(*horizontalAxisValue) : Move();
    }

    Engine::Ref<DaxCharacterMovementSettings> settings;
    Engine::Ref<IDaxCharacterAnimationController> animation;
    Engine::Ref<IDaxCharacterInputController> input;
};

/// Moves in every frame.
class DaxContinuousCharacterMovementController : public DaxCharacterMovementController {
protected:
    void OnFrame() override { Move(); }
};

}  // namespace Vekora::Level::Character
