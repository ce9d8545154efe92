#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "core/singletons/vek_singleton_base.h"
#include "scene/cameras/vek_camera_base.h"

namespace Vekora::Cameras {

/// Keeps one of the scene's cameras live, at first the one with the highest priority. A request for a camera that is
/// not there is ignored. A destroyed camera keeps its index and counts as not there.
class VekCameraManager : public VekSceneSingletonBase<VekCameraManager> {
public:
    static void Describe(Engine::TypeOf<VekCameraManager>& type);

    /// Empty when no camera is selected; `std::bad_cast` when the selected one cannot shake.
    Engine::Ref<IVekShake> Shake() const;
    Engine::Ref<VekCameraBase> ActiveCamera() const { return CameraAt(selectedCameraIndex); }
    Engine::Ref<VekCameraBase> SelectedActiveCamera() const { return CameraAt(selectedCameraIndex); }

    /// By the order of registration.
    void SetCamera(int index) { ActivateCamera(index); }
    /// The first camera on the object or its active descendants. Like the next, it registers a camera that is new.
    void SetCamera(const Engine::Ref<Engine::SceneObject>& cameraObject);
    void SetCamera(const Engine::Ref<VekCameraBase>& camera);
    /// The first registered camera of exactly that class. Any class but a subclass of `VekCameraBase` is an error.
    void SetCamera(const Engine::Type& cameraType);
    template <class T>
    void SetCamera() {
        SetCamera(Engine::TypeFor<T>());
    }

    /// A switch like any other, so two calls come back to where they started.
    void ReturnToPreviousCamera() { ActivateCamera(previousCameraIndex); }

protected:
    void OnCreated() override;

private:
    /// The identity number of a scene object or of a camera, or a class.
    using Key = std::variant<std::int32_t, const Engine::Type*>;

    Engine::Ref<VekCameraBase> CameraAt(int index) const;
    /// The index that the key has led to before, as long as that camera lives; otherwise that of `camera`.
    int TryToGetValue(Key key, const Engine::Ref<VekCameraBase>& camera);
    void ActivateCamera(int index);
    void ForceActivate(int index);
    void Foreach(const std::function<void(VekCameraBase&)>& action);

    std::vector<Engine::Ref<VekCameraBase>> cameras;
    std::map<Key, int> objectToCameraCache;
    int selectedCameraIndex = -1;
    int previousCameraIndex = -1;
};

}  // namespace Vekora::Cameras
