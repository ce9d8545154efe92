#pragma once

#include "engine/ui/joystick.h"

namespace Vekora::Level::Character {

/// Two axes from -1 to 1.
class IDaxCharacterInputController {
public:
    virtual ~IDaxCharacterInputController() = default;
    virtual float HorizontalAxisValue() = 0;
    virtual void SetHorizontalAxisValue(float value) = 0;
    virtual float VerticalAxisValue() = 0;
    virtual void SetVerticalAxisValue(float value) = 0;
};

/// The axes of an on-screen joystick, or 0 without one. Each read replaces whatever was set.
class DaxCharacterInputController : public Engine::Behaviour, public virtual IDaxCharacterInputController {
public:
    static void Describe(Engine::TypeOf<DaxCharacterInputController>& type);

    float HorizontalAxisValue() override { return horizontalAxisValue = Joystick() ? joystick->Horizontal() : 0; }
    void SetHorizontalAxisValue(float value) override { horizontalAxisValue = value; }
    float VerticalAxisValue() override { return verticalAxisValue = Joystick() ? joystick->Vertical() : 0; }
    void SetVerticalAxisValue(float value) override { verticalAxisValue = value; }

protected:
    /// The one that was set, or else the first active one of the loaded scenes.
    Engine::Ref<Engine::Joystick> Joystick();
    void SetJoystick(const Engine::Ref<Engine::Joystick>& value) { joystick = value; }

private:
    Engine::Ref<Engine::Joystick> joystick;
    float horizontalAxisValue = 0, verticalAxisValue = 0;
};

}  // namespace Vekora::Level::Character
