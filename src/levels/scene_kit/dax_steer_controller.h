#pragma once

#include "engine/ui/joystick.h"
#include "engine/world/behaviour.h"

namespace Vekora::Level {

/// How two axes become movement. Nothing moves in the mode `Vertical`.
enum class DaxSteerMode { AllDirections, Horizontal, Vertical };
void Describe(Engine::TypeOf<DaxSteerMode>& type);

/// Moves its object by one frame's worth each time it is told to steer.
class DaxSteerController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<DaxSteerController>& type);

    virtual bool IsRotatable() const { return isRotatable; }
    virtual void SetIsRotatable(bool value) { isRotatable = value; }
    /// Units a second.
    virtual float CurrentSpeed() const { return currentSpeed; }
    virtual void SetCurrentSpeed(float value) { currentSpeed = value; }
    /// Degrees a second at full deflection.
    virtual float RotateSpeed() const { return rotateSpeed; }
    virtual void SetRotateSpeed(float value) { rotateSpeed = value; }
    virtual DaxSteerMode SteerMode() const { return steerMode; }
    virtual void SetSteerMode(DaxSteerMode value) { steerMode = value; }

    /// In the mode `Horizontal`, a touch that is dragged sideways takes the place of the given axis.
    virtual void Steer(float horizontalAxisValue, float verticalAxisValue);

protected:
    /// Along the axes of the world, and facing that way if it may turn.
    virtual void OnSteerAllDirections(float horizontalAxisValue, float verticalAxisValue);
    /// Always ahead; the axis turns it, or slides it sideways if it may not turn.
    virtual void OnSteerHorizontal(float horizontalAxisValue);

private:
    DaxSteerMode steerMode = DaxSteerMode::AllDirections;
    float currentSpeed = 0;
    bool isRotatable = true;
    float rotateSpeed = 0;
};

class DaxJoystickSteerController : public DaxSteerController {
public:
    static void Describe(Engine::TypeOf<DaxJoystickSteerController>& type);

    using DaxSteerController::Steer;
    /// With the axes of the joystick, which are 0 without one.
    void Steer();

protected:
    /// The one that was set, or else the first active one of the loaded scenes.
    Engine::Ref<Engine::Joystick> Joystick();
    void SetJoystick(const Engine::Ref<Engine::Joystick>& value) { joystick = value; }

private:
    Engine::Ref<Engine::Joystick> joystick;
};

}  // namespace Vekora::Level
