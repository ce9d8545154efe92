/*
 * Holds the settings of a follow camera in a data asset and the moving parts in a behaviour.
 * Others choose the target and the state at any time, and the next late frame picks both up.
 */
#pragma once

#include "engine/assets/data_asset.h"
#include "engine/world/behaviour.h"

namespace Vekora::Brisko {

/// Whether the camera follows its target along an axis, or keeps to 0 on it.
enum class RunnerCameraStatus { Ignore, Maintain };
// The value is a factor on the time step, so the order matters. A third state would count as 2 and
// double the step.
enum class RunnerCameraState { STOP, FOLLOW };
void Describe(Engine::TypeOf<RunnerCameraStatus>& type);
void Describe(Engine::TypeOf<RunnerCameraState>& type);

class RunnerCameraControllerData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeOf<RunnerCameraControllerData>& type);

    Engine::Vector3 FollowOffset() const { return followOffset; }
    /// Seconds.
    float FollowSmoothTime() const { return followSmoothTime; }
    /// Units a second.
    float MaxFollowSpeed() const { return maxFollowSpeed; }
    RunnerCameraStatus AlongX() const { return alongX; }
    RunnerCameraStatus AlongY() const { return alongY; }
    RunnerCameraStatus AlongZ() const { return alongZ; }

private:
    // Added after the axes are masked, so on an ignored axis the camera settles at the offset
    // itself, not at the target's coordinate plus the offset.
    Engine::Vector3 followOffset{0, 0, -5};
    float followSmoothTime = 0.5f;
    float maxFollowSpeed = 100;
    RunnerCameraStatus alongX = RunnerCameraStatus::Maintain;
    RunnerCameraStatus alongY = RunnerCameraStatus::Maintain;
    RunnerCameraStatus alongZ = RunnerCameraStatus::Maintain;
};

/// A damped follow camera. It stands still until it is told to follow.
class RunnerCameraController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<RunnerCameraController>& type);

    void SetState(RunnerCameraState newState) { camState = newState; }
    void SetTarget(const Engine::Ref<Engine::SceneObject>& value) { target = value; }

private:
    void OnLateFrame() override;

    // Has to be set by the time there is a target, because the late frame then reads it unchecked.
    Engine::Ref<RunnerCameraControllerData> camData;
    RunnerCameraState camState = RunnerCameraState::STOP;
    Engine::Ref<Engine::SceneObject> target;
    // `velocity` carries the damping from one frame to the next and must not be reset in between.
    // The other two are worked out anew in each frame that has a target.
    Engine::Vector3 targetPos, desiredPos, velocity;
};

}  // namespace Vekora::Brisko
