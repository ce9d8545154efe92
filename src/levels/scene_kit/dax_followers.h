#pragma once

#include "engine/world/behaviour.h"

/// Two behaviours that keep up with a target, and stay where they are without one.
namespace Vekora::Level {

/// Holds an interface element over the place where the main camera shows an object of the world.
class DaxTargetFollower : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<DaxTargetFollower>& type);

protected:
    void OnFrame() override;

private:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset{0};  ///< World units.
};

/// Holds its object at an offset from the target, after everything has moved. It does not turn it.
class DaxSmoothCameraFollow : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<DaxSmoothCameraFollow>& type);

    /// Whether it glides there instead of jumping.
    virtual bool SmoothFollow() const { return smoothFollow; }
    virtual void SetSmoothFollow(bool value) { smoothFollow = value; }
    /// About how many seconds the glide lags behind.
    virtual float SmoothTime() const { return smoothTime; }
    virtual void SetSmoothTime(float value) { smoothTime = value; }
    virtual Engine::Ref<Engine::Transform> Target() const { return target; }
    virtual void SetTarget(const Engine::Ref<Engine::Transform>& value) { target = value; }
    virtual Engine::Vector3 FollowOffset() const { return followOffset; }
    virtual void SetFollowOffset(Engine::Vector3 value) { followOffset = value; }

protected:
    void OnLateFrame() override;

private:
    bool smoothFollow = false;
    float smoothTime = 0.5f;
    Engine::Vector3 followOffset{0};
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 velocity{0};
};

}  // namespace Vekora::Level
