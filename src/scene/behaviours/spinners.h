#pragma once

#include "engine/world/behaviour.h"

namespace Vekora {

/// Spins its object about its forward axis, in game time.
class VekContinuousBlobLightProjector : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekContinuousBlobLightProjector>& type);

    /// Degrees a second.
    virtual float Speed() const { return speed; }
    virtual void SetSpeed(float value) { speed = value; }

protected:
    void OnFrame() override;

private:
    float speed = 10;
};

/// Turns its object by the same angle in every frame, however long the frame is.
class VekContinuousRotater : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekContinuousRotater>& type);

    /// Degrees a frame.
    float Angle() const { return angle; }
    void SetAngle(float value) { angle = value; }
    /// In the object's own space.
    Engine::Vector3 Axis() const { return axis; }
    void SetAxis(Engine::Vector3 value) { axis = value; }

protected:
    void OnFrame() override { GetTransform().Rotate(axis, angle); }

private:
    float angle = 5;
    Engine::Vector3 axis = Engine::WorldForward;
};

}  // namespace Vekora
