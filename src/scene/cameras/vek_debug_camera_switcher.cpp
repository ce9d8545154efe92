/*
 * Hands a camera to the scene's `VekCameraManager` when its key is pressed. The maps are edited
 * data, and validation in the editor drops repeated keys. Each frame walks them in order, so keys
 * pressed in the same frame cause one request after another.
 */
#include "scene/cameras/vek_debug_camera_switcher.h"

#include <set>

#include "scene/cameras/vek_camera_manager.h"

namespace Vekora::Cameras {

void VekDebugCameraSwitcher::CameraMap::Describe(Engine::TypeOf<CameraMap>& type) {
    type.Field("keyCode", &CameraMap::keyCode).Field("camera", &CameraMap::camera);
}

void VekDebugCameraSwitcher::Describe(Engine::TypeOf<VekDebugCameraSwitcher>& type) {
    type.Field("cameraMaps", &VekDebugCameraSwitcher::cameraMaps);
}

void VekDebugCameraSwitcher::OnEditorValidate() {
    std::set<Engine::Key> seen;
    // `insert` reports false for a key already seen, which marks the map for removal. A new map
    // starts with Space, so it goes too if an earlier one still uses that key.
    std::erase_if(cameraMaps, [&seen](const CameraMap& map) { return !seen.insert(map.KeyCode()).second; });
}

void VekDebugCameraSwitcher::OnFrame() {
    for (const CameraMap& map : cameraMaps) {
        if (!Engine::Input::WasPressed(map.KeyCode())) continue;
        if (const auto manager = VekCameraManager::Instance()) manager->SetCamera(map.Camera());
    }
}

}  // namespace Vekora::Cameras
