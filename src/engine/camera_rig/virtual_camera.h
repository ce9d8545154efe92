#pragma once

#include <cstdint>

#include "engine/world/behaviour.h"
#include "engine/world/motion_tracker.h"

namespace Engine {

/// Where a camera stands and how much it sees.
struct Shot {
    Vector3 position;
    Quaternion rotation = NoRotation;
    float fieldOfView = 60;
};

/// The noise stage of the virtual camera on its object: a smooth random shake along and about each axis.
class CameraNoise final : public Behaviour {
public:
    static void Describe(TypeOf<CameraNoise>& type);

    /// Factors of the reach and of the frequency. With an amplitude of 0 the camera is still.
    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float value) { amplitudeGain = value; }
    float FrequencyGain() const { return frequencyGain; }
    void SetFrequencyGain(float value) { frequencyGain = value; }

private:
    friend class VirtualCamera;

    void Shake(Shot& shot, float seconds);

    float amplitudeGain = 0, frequencyGain = 1;
    Vector3 positionReach{0.1f, 0.1f, 0};  ///< World units along the camera's own axes.
    Vector3 rotationReach{1, 1, 0.5f};     ///< Degrees.
    float frequency = 10;                  ///< Swings a second.
    double phase = 0;
};

/// A point of view that a `CameraRig` can show. It moves its own object, after `OnLateFrame`: with the object that it
/// follows and towards the one that it looks at, if it has them.
class VirtualCamera final : public Behaviour {
public:
    static void Describe(TypeOf<VirtualCamera>& type);

    /// The running one with the highest priority; among equals, the one that was activated last.
    static Ref<VirtualCamera> Live();
    static void MoveAll();

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }

    const Ref<Transform>& Follow() const { return follow; }
    const Ref<Transform>& LookAt() const { return lookAt; }

    /// Empty when its object has no noise stage.
    Ref<CameraNoise> Noise() const { return GetComponent<CameraNoise>(); }

private:
    friend class CameraRig;

    void OnActivated() override;
    void OnDeactivated() override;

    /// Moves the camera, unless that has been done in this frame.
    const Shot& ShotOfThisFrame();
    void UpdateLag(Vector3 target, float seconds);

    int priority = 10;
    float fieldOfView = 60;
    Ref<Transform> follow, lookAt;
    Vector3 followOffset{0, 0, -10}, lookAtOffset;  ///< Along the world's axes.
    Vector3 damping;                                ///< For each axis, the seconds by which it trails its target.
    float maxLag = 3;                               ///< It never trails by more world units than this.

    MotionTracker tracker;
    Vector3 lag;
    Shot shot;
    std::int64_t frameOfShot = -1;
    RosterPlace amongRunning;
};

}  // namespace Engine
