#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "scene/cameras/vek_camera_base.h"

namespace Vekora::Cameras {

/// Stands for the rig's virtual camera on its object, and makes that live by its priority.
class VekVirtualCamera : public VekCameraBase {
public:
    int Priority() const override { return CameraBase()->Priority(); }
    void Activate() override;
    void Deactivate() override;

protected:
    /// Throws when its object has none.
    virtual Engine::Ref<Engine::VirtualCamera> CameraBase() const;

private:
    mutable Engine::Ref<Engine::VirtualCamera> cameraBase;
};

/// A virtual camera that shakes through the gains of its noise stage.
class VekVibrationVirtualCamera : public VekVirtualCamera, public virtual IVekShake {
public:
    static void Describe(Engine::TypeOf<VekVibrationVirtualCamera>& type);

    /// Replaces the timed shake before it. Its end stills the camera, whatever was started or stopped meanwhile.
    void Shake(float amplitude, float frequency, float duration) override;
    void StartShake(float amplitude, float frequency) override { SetGains(amplitude, frequency); }
    void StopShake() override { SetGains(0, 0); }

protected:
    virtual Engine::Ref<Engine::VirtualCamera> VirtualCamera() const { return CameraBase(); }
    /// Throws when the rig's camera has no noise stage.
    virtual Engine::Ref<Engine::CameraNoise> CamNoise() const;

private:
    /// The arguments of "Shake" and "StartShake" in data.
    struct Vibration {
        static void Describe(Engine::TypeOf<Vibration>& type);

        float amplitude = 1, frequency = 1, duration = 0;
    };

    void ShakeAsBound(const Vibration& how) { Shake(how.amplitude, how.frequency, how.duration); }
    void StartShakeAsBound(const Vibration& how) { StartShake(how.amplitude, how.frequency); }
    void SetGains(float amplitude, float frequency);
    Engine::Task<> StillAfter(float seconds);

    mutable Engine::Ref<Engine::CameraNoise> camNoise;
    Engine::Subscription shakeRoutine;
};

}  // namespace Vekora::Cameras
