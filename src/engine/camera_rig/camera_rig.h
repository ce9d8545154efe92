#pragma once

#include <vector>

#include "engine/camera_rig/virtual_camera.h"

namespace Engine {

class Application;
class Module;

/// Gives the camera on its object the view of the live virtual camera. When another becomes live it blends over to
/// that one; it cuts when the earlier one is gone. Without any it leaves the camera alone.
class CameraRig final : public Behaviour {
public:
    static void Describe(TypeOf<CameraRig>& type);

    /// The service's step.
    static void ShowAll();

private:
    /// A camera that is laid over those before it. All of them go on following while the blend lasts.
    struct Layer {
        Ref<VirtualCamera> camera;
        float age = 0;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Show(VirtualCamera& live);

    float blendSeconds = 0.6f;
    std::vector<Layer> layers;
    RosterPlace amongRunning;
};

void RegisterCameraRig(Application& app, Module& module);

}  // namespace Engine
