/*
 * Puts the view of the live virtual camera onto the rigs' own cameras. In its phase of the frame
 * the virtual cameras move first, and then the running rigs show the live one. Each rig keeps a
 * stack of layers, the oldest at the bottom, and blends upwards through it to get its shot.
 */
#include "engine/camera_rig/camera_rig.h"

#include "engine/application/application.h"
#include "engine/object/per_run.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace Engine {
namespace {

PerRun<Roster<CameraRig>> running;

Shot Between(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CameraRig::Describe(TypeOf<CameraRig>& type) {
    type.Requires<Camera>().OnePerObject().Field("blendSeconds", &CameraRig::blendSeconds);
}

void CameraRig::OnActivated() { running->Add(*this, amongRunning); }

void CameraRig::OnDeactivated() {
    running->Remove(amongRunning);
    // Without old layers, a rig that is activated again cuts to the live camera.
    layers.clear();
}

void CameraRig::ShowAll() {
    VirtualCamera::MoveAll();
    if (const Ref<VirtualCamera> live = VirtualCamera::Live()) {
        running->ForEach([&live](CameraRig& rig) { rig.Show(*live); });
    }
}

void CameraRig::Show(VirtualCamera& live) {
    std::erase_if(layers, [](const Layer& layer) { return !layer.camera; });
    // A camera that becomes live again during a blend gets a new layer on top, as in A, B, A, so
    // the view turns back smoothly from where it is.
    if (layers.empty() || layers.back().camera.Get() != &live) layers.push_back({live});
    // A second layer that has reached the full blend time hides the one below it, which is then
    // dropped. The layers still above the bottom are younger than `blendSeconds`, so the division
    // below cannot be by zero.
    for (Layer& layer : layers) layer.age += Time::Delta();
    while (layers.size() > 1 && layers[1].age >= blendSeconds) layers.erase(layers.begin());

    Shot shot = layers.front().camera->ShotOfThisFrame();
    for (std::size_t i = 1; i < layers.size(); ++i) {
        // With a blend of 0.6 seconds, a layer aged 0.3 is at 0.5, which the easing leaves at 0.5:
        // halfway. Deactivated cameras are moved by this call too, since `MoveAll` reaches only
        // running ones.
        shot = Between(shot, layers[i].camera->ShotOfThisFrame(), Eased(Ease::InOutSine, layers[i].age / blendSeconds));
    }
    GetTransform().SetPosition(shot.position);
    GetTransform().SetRotation(shot.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetFieldOfView(shot.fieldOfView);
}

void RegisterCameraRig(Application& app, Module& module) {
    module.Add<VirtualCamera, CameraNoise, CameraRig>();
    app.During(Phase::CameraRig, &CameraRig::ShowAll);
}

}  // namespace Engine
