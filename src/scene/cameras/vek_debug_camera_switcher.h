#pragma once

#include <vector>

#include "engine/input/input.h"
#include "scene/cameras/vek_camera_base.h"

namespace Vekora::Cameras {

/// Switches the scene's cameras by keys, for trying them out.
class VekDebugCameraSwitcher : public Engine::Behaviour {
public:
    class CameraMap {
    public:
        static void Describe(Engine::TypeOf<CameraMap>& type);

        Engine::Key KeyCode() const { return keyCode; }
        const Engine::Ref<VekCameraBase>& Camera() const { return camera; }

    private:
        Engine::Key keyCode = Engine::Key::Space;
        Engine::Ref<VekCameraBase> camera;
    };

    static void Describe(Engine::TypeOf<VekDebugCameraSwitcher>& type);

protected:
    /// Keeps only the first map of each key.
    void OnEditorValidate() override;
    void OnFrame() override;

private:
    std::vector<CameraMap> cameraMaps;
};

}  // namespace Vekora::Cameras
