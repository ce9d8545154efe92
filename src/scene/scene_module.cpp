#include "scene/scene_module.h"

#include "engine/application/application.h"
#include "scene/cameras/vek_camera_manager.h"
#include "scene/cameras/vek_debug_camera_switcher.h"
#include "scene/cameras/vek_virtual_camera.h"

namespace Vekora {

void RegisterScene(Engine::Application& app) {
    Engine::Module& module = app.AddModule("Vekora.Scene");
    module.Add<Cameras::IVekActivate, Cameras::IVekCamera, Cameras::IVekShake, Cameras::VekCameraBase>();
    module.Add<Cameras::VekVirtualCamera, Cameras::VekVibrationVirtualCamera>();
    module.Add<Cameras::VekCameraManager, Cameras::VekDebugCameraSwitcher>();
}

}  // namespace Vekora
