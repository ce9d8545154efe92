/*
 * Registers the scene's cameras and switches between them by index. A request by object, camera or
 * class is first turned into an index through a cache, and `ActivateCamera` then makes the switch.
 * The cache, the selection and the way back all hold indices, so the list may only be appended to:
 * removing or reordering entries would make them point at other cameras.
 */
#include "scene/cameras/vek_camera_manager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Vekora::Cameras {

using Engine::Ref;

void VekCameraManager::Describe(Engine::TypeOf<VekCameraManager>& type) {
    // The pointer's type picks one overload, since the name `SetCamera` alone would be ambiguous.
    void (VekCameraManager::*setByObject)(const Ref<Engine::SceneObject>&) = &VekCameraManager::SetCamera;
    type.Base<VekSceneSingletonBase>()
        .Operation("SetCamera", setByObject)
        .Operation("ReturnToPreviousCamera", &VekCameraManager::ReturnToPreviousCamera);
}

void VekCameraManager::OnCreated() {
    VekSceneSingletonBase::OnCreated();
    std::ranges::copy(Engine::World::FindAll<VekCameraBase>(), std::back_inserter(cameras));
    if (cameras.empty()) return;
    // Of equal priorities the first one wins: 1, 3, 3 selects index 1.
    const auto highest =
        std::ranges::max_element(cameras, {}, [](const Ref<VekCameraBase>& camera) { return camera->Priority(); });
    selectedCameraIndex = static_cast<int>(highest - cameras.begin());
    // The previous index stays -1, so a return before the first switch does nothing.
    ForceActivate(selectedCameraIndex);
}

Ref<IVekShake> VekCameraManager::Shake() const {
    const Ref<VekCameraBase> camera = SelectedActiveCamera();
    return camera ? &dynamic_cast<IVekShake&>(*camera) : nullptr;
}

void VekCameraManager::SetCamera(const Ref<Engine::SceneObject>& cameraObject) {
    if (!cameraObject) return;
    if (const auto camera = cameraObject->GetComponentInChildren<VekCameraBase>()) {
        // Keyed by the object, so while the camera first found there lives it is chosen again,
        // even if the search would now find another.
        ActivateCamera(TryToGetValue(cameraObject->Id(), camera));
    }
}

void VekCameraManager::SetCamera(const Ref<VekCameraBase>& camera) {
    if (camera) ActivateCamera(TryToGetValue(camera->Id(), camera));
}

void VekCameraManager::SetCamera(const Engine::Type& cameraType) {
    const Engine::Type& base = Engine::TypeFor<VekCameraBase>();
    if (&cameraType == &base || !base.IsAssignableFrom(cameraType)) {
        throw std::invalid_argument(cameraType.FullName() + " not inherits from VekCameraBase");
    }
    const auto found = std::ranges::find_if(
        cameras, [&](const Ref<VekCameraBase>& camera) { return camera && &camera->GetType() == &cameraType; });
    if (found != cameras.end()) ActivateCamera(TryToGetValue(&cameraType, *found));
}

Ref<VekCameraBase> VekCameraManager::CameraAt(int index) const {
    return index >= 0 && index < std::ssize(cameras) ? cameras[index] : nullptr;
}

int VekCameraManager::TryToGetValue(Key key, const Ref<VekCameraBase>& camera) {
    // A new key starts at -1, which `CameraAt` turns into an empty handle, so first use and a
    // destroyed camera both lead to the search below. `index` refers into the map, so writing to
    // it updates the cache.
    int& index = objectToCameraCache.try_emplace(key, -1).first->second;
    if (CameraAt(index)) return index;
    index = static_cast<int>(std::ranges::find(cameras, camera) - cameras.begin());
    // When the search fails, `index` is the old size, which is just where the new camera lands.
    if (index == std::ssize(cameras)) cameras.push_back(camera);
    return index;
}

void VekCameraManager::ActivateCamera(int index) {
    const Ref<VekCameraBase> camera = CameraAt(index);
    if (!camera) return;
    // Off before on, so that choosing the live camera again leaves it active. Both indices are
    // then the same, and a return stays on that camera.
    if (const Ref<VekCameraBase> selected = SelectedActiveCamera()) selected->Deactivate();
    // Going from 0 to 2 leaves 0 as the previous index; a return then selects 0 and makes 2 the
    // previous one.
    previousCameraIndex = std::exchange(selectedCameraIndex, index);
    camera->Activate();
}

void VekCameraManager::ForceActivate(int index) {
    Foreach([](VekCameraBase& camera) { camera.Deactivate(); });
    cameras[index]->Activate();
}

void VekCameraManager::Foreach(const std::function<void(VekCameraBase&)>& action) {
    // A copy, since the action may register a camera.
    for (const Ref<VekCameraBase>& camera : std::vector(cameras)) {
        if (camera) action(*camera);
    }
}

}  // namespace Vekora::Cameras
