/*
 * Works out the shot of a virtual camera once a frame. It places the object behind its target by a
 * damped lag, turns it to what it looks at, and then lets the noise stage shake a copy of the
 * result. Running cameras are in a roster, from which the live one is picked by priority.
 */
#include "engine/camera_rig/virtual_camera.h"

#include <cmath>

#include "engine/object/per_run.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

PerRun<Roster<VirtualCamera>> running;

/// From -1 to 1, and unrelated for any two arguments.
float Scatter(std::uint32_t number) {
    number = (number ^ number >> 16) * 0x7FEB352DU;
    number = (number ^ number >> 15) * 0x846CA68BU;
    // The upper 24 bits fit a float exactly; they run from 0 to 16777215, and the division brings
    // them to between 0 and 2.
    return static_cast<float>(number >> 8) / 0x7FFFFF - 1;
}

/// Gradient noise from -1 to 1: it passes through 0 at whole numbers, with a random slope. Each channel is shifted, so
/// that they do not all do so at once.
float NoiseAt(double phase, std::uint32_t channel) {
    phase += channel * 0.37;
    // Going through a signed integer lets negative phases wrap around in a defined way.
    const auto cell = static_cast<std::uint32_t>(Truncate<std::int64_t>(std::floor(phase)));
    const auto t = static_cast<float>(phase - std::floor(phase));
    // One line leaves 0 at the cell's start and the other reaches 0 at its end. Each cell has
    // eight numbers, enough for the six channels in use. With slopes 1 and -1 both lines are 0.5
    // in the middle, which the factor 2 below raises to 1.
    const float leaving = Scatter(cell * 8 + channel) * t, arriving = Scatter((cell + 1) * 8 + channel) * (t - 1);
    return 2 * Lerp(leaving, arriving, t * t * (3 - 2 * t));
}

Vector3 NoiseVector(double phase, std::uint32_t firstChannel) {
    return {NoiseAt(phase, firstChannel), NoiseAt(phase, firstChannel + 1), NoiseAt(phase, firstChannel + 2)};
}

}  // namespace

void CameraNoise::Describe(TypeOf<CameraNoise>& type) {
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain)
        .Field("positionReach", &CameraNoise::positionReach)
        .Field("rotationReach", &CameraNoise::rotationReach)
        .Field("frequency", &CameraNoise::frequency);
}

void CameraNoise::Shake(Shot& shot, float seconds) {
    if (amplitudeGain == 0 || !IsEnabled()) return;
    // The phase is summed up step by step, so a change of frequency alters the speed of the shake
    // without a jump.
    phase += seconds * frequency * frequencyGain;
    // The position comes first, as its offset is along the axes of the rotation before that is
    // shaken.
    shot.position += shot.rotation * (NoiseVector(phase, 0) * positionReach * amplitudeGain);
    shot.rotation *= FromEuler(NoiseVector(phase, 3) * rotationReach * amplitudeGain);
}

void VirtualCamera::Describe(TypeOf<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("damping", &VirtualCamera::damping)
        .Field("maxLag", &VirtualCamera::maxLag)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Operation("SetPriority", &VirtualCamera::SetPriority);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    running->ForEach([&live](VirtualCamera& camera) {
        // The comparison lets a later camera of equal priority take over. With none running the
        // result is empty.
        if (!live || camera.priority >= live->priority) live = &camera;
    });
    return live;
}

void VirtualCamera::MoveAll() {
    running->ForEach([](VirtualCamera& camera) { camera.ShotOfThisFrame(); });
}

void VirtualCamera::OnActivated() {
    // A fresh tracker keeps what the target did while the camera was inactive from counting as
    // movement.
    tracker = {};
    running->Add(*this, amongRunning);
}

void VirtualCamera::OnDeactivated() { running->Remove(amongRunning); }

const Shot& VirtualCamera::ShotOfThisFrame() {
    // `MoveAll` and several rigs may ask in one frame; a second pass would advance the lag and the
    // noise again.
    if (frameOfShot == Time::FrameCount()) return shot;
    frameOfShot = Time::FrameCount();

    Transform& place = GetTransform();
    if (follow) {
        const Vector3 target = follow->Position();
        UpdateLag(target, Time::Delta());
        place.SetPosition(target + (followOffset - lag));
    }
    // Done after following, because the direction depends on the new position.
    if (lookAt) place.LookAt(lookAt->Position() + lookAtOffset);

    shot = {place.Position(), place.Rotation(), fieldOfView};
    // Only the shot is shaken. The object keeps its steady place, so the shake does not build up
    // in it.
    if (const Ref<CameraNoise> noise = Noise()) noise->Shake(shot, Time::Delta());
    return shot;
}

void VirtualCamera::UpdateLag(Vector3 target, float seconds) {
    const std::optional<Vector3> way = tracker.Step(target, seconds);
    if (!way) lag = {};
    // Without a usable movement the camera sits at its plain offset. In a frame of no length the
    // lag is kept, and the division by the time is avoided.
    if (!way || seconds <= 0) return;

    // Exponential damping settles at velocity times damping, and this is its exact step for any length of frame.
    // Limiting where it settles, not the lag itself, lets the camera ease into the limit instead of striking it.
    Vector3 settled = *way / seconds * max(damping, 0.0f);
    // A target at 10 units a second with a damping of 0.5 would settle at 5; a limit of 3 shortens
    // that to 3 in the same direction.
    if (length(settled) > maxLag) settled = Normalized(settled) * maxLag;
    for (int axis = 0; axis < 3; ++axis) {
        // The exponential is the share of the old lag that is kept. With a damping of 0.5 and a
        // step of 0.1 seconds it is about 0.82, so a lag of 0 moves to about 0.54 on its way to 3.
        // An axis without damping has no lag and must not be divided by.
        lag[axis] = damping[axis] > 0 ? Lerp(settled[axis], lag[axis], std::exp(-seconds / damping[axis])) : 0;
    }
}

}  // namespace Engine
