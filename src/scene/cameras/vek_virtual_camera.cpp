/*
 * Makes a rig camera live or idle by changing its priority, and shakes it through the two gains of
 * its noise stage. Camera and noise stage are looked up at first use and then kept. A timed shake
 * sets the gains at once and leaves a task to zero them, while the untimed start and stop write
 * the same gains and leave that task alone.
 */
#include "scene/cameras/vek_virtual_camera.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Vekora::Cameras {

using Engine::Ref;

void VekVirtualCamera::Activate() {
    VekCameraBase::Activate();
    CameraBase()->SetPriority(HighPriority);
}

void VekVirtualCamera::Deactivate() {
    VekCameraBase::Deactivate();
    CameraBase()->SetPriority(LowPriority);
}

Ref<Engine::VirtualCamera> VekVirtualCamera::CameraBase() const {
    // A failed search is not remembered: the field stays null, so the next call looks again.
    if (!cameraBase) cameraBase = GetComponent<Engine::VirtualCamera>();
    if (!cameraBase) throw std::logic_error(fmt::format("\"{}\" has no VirtualCamera", Name()));
    return cameraBase;
}

void VekVibrationVirtualCamera::Describe(Engine::TypeOf<VekVibrationVirtualCamera>& type) {
    type.Base<VekVirtualCamera>()
        .Operation("Shake", &VekVibrationVirtualCamera::ShakeAsBound)
        .Operation("StartShake", &VekVibrationVirtualCamera::StartShakeAsBound)
        .Operation("StopShake", &VekVibrationVirtualCamera::StopShake);
}

void VekVibrationVirtualCamera::Vibration::Describe(Engine::TypeOf<Vibration>& type) {
    type.Field("amplitude", &Vibration::amplitude)
        .Field("frequency", &Vibration::frequency)
        .Field("duration", &Vibration::duration);
}

void VekVibrationVirtualCamera::Shake(float amplitude, float frequency, float duration) {
    // Otherwise the older task would still the newer shake: after one of 1 second at time 0 and
    // one of 2 seconds at 0.5, the gains would drop at 1 and not at 2.5.
    shakeRoutine.End();
    SetGains(amplitude, frequency);
    // A task, since a routine would end with a deactivation of the object and leave the camera shaking for good.
    shakeRoutine = Engine::StartTask(this, StillAfter(duration));
}

Engine::Task<> VekVibrationVirtualCamera::StillAfter(float seconds) {
    co_await Engine::Delay(seconds);
    SetGains(0, 0);
}

void VekVibrationVirtualCamera::SetGains(float amplitude, float frequency) {
    const Ref<Engine::CameraNoise> noise = CamNoise();
    noise->SetAmplitudeGain(amplitude);
    noise->SetFrequencyGain(frequency);
}

Ref<Engine::CameraNoise> VekVibrationVirtualCamera::CamNoise() const {
    // A missing camera throws from CameraBase() before the noise stage is asked for.
    if (!camNoise) camNoise = VirtualCamera()->Noise();
    if (!camNoise) throw std::logic_error(fmt::format("\"{}\" has no CameraNoise", Name()));
    return camNoise;
}

}  // namespace Vekora::Cameras
