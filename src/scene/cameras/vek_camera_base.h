#pragma once

#include "engine/world/behaviour.h"

namespace Vekora::Cameras {

class IVekActivate {
public:
    virtual ~IVekActivate() = default;

    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class IVekCamera : public virtual IVekActivate {
public:
    virtual int Priority() const = 0;
};

class IVekShake {
public:
    virtual ~IVekShake() = default;

    /// `duration` is seconds of game time.
    virtual void Shake(float amplitude, float frequency, float duration) = 0;
    virtual void StartShake(float amplitude, float frequency) = 0;
    virtual void StopShake() = 0;
};

/// A camera that `VekCameraManager` can make the live one.
class VekCameraBase : public Engine::Behaviour, public virtual IVekCamera {
public:
    static void Describe(Engine::TypeOf<VekCameraBase>& type) { type.Abstract(); }

    /// Whether it is the live camera.
    bool IsActive() const override { return isActive; }
    /// The manager starts with the camera that has the highest.
    int Priority() const override { return priority; }
    void Activate() override { SetIsActive(true); }
    void Deactivate() override { SetIsActive(false); }

protected:
    static constexpr int HighPriority = 1, LowPriority = 0;

    VekCameraBase() = default;

    virtual void SetIsActive(bool value) { isActive = value; }
    virtual void SetPriority(int value) { priority = value; }

private:
    bool isActive = false;
    int priority = 1;
};

}  // namespace Vekora::Cameras
