/*
 * Places and scales a popup's rectangle after its source once per late frame. `OnCreated` finds
 * the popup and rectangle and notes what share of the screen's height the rectangle took;
 * `OnLateFrame` uses that share to work out the scale afresh.
 */
#include "ui/popups/vek_popup_source_follower.h"

#include "engine/input/input.h"

namespace Vekora::UI {

void VekPopupSourceFollower::Describe(Engine::TypeOf<VekPopupSourceFollower>& type) {
    type.Field("sourceOffset", &VekPopupSourceFollower::sourceOffset)
        .Field("screenOffset", &VekPopupSourceFollower::screenOffset)
        .Field("scaleFactor", &VekPopupSourceFollower::scaleFactor)
        .Field("cam", &VekPopupSourceFollower::cam);
}

Engine::Ref<Engine::Camera> VekPopupSourceFollower::Camera() {
    if (!cam) cam = Engine::Camera::Main();
    return cam;
}

void VekPopupSourceFollower::OnCreated() {
    popup = GetComponent<IVekPopup>();
    rectTransform = GetComponent<Engine::RectTransform>();
    if (!rectTransform) return;
    heightToScreenHeightRatio =
        rectTransform->GetRect().height * rectTransform->LocalScale().y / Engine::Screen::Size().y;
}

void VekPopupSourceFollower::OnLateFrame() {
    if (!popup || !rectTransform || !popup->Source()->Value()) return;
    const Engine::Ref<Engine::Transform> source = popup->Source()->ValueTransform();
    const Engine::Ref<Engine::Camera> camera = Camera();
    const float height = rectTransform->GetRect().height;
    if (!source || !camera || height <= 0) return;

    // Dividing by the present height keeps the size on screen independent of it. A rectangle 200
    // high at scale 1 on a screen of 1000 has the ratio 0.2; with the factor 0.5 its scale is 0.5,
    // and on a screen of 2000 it is 1.
    const float scale = ScaleFactor() * Engine::Screen::Size().y * heightToScreenHeightRatio / height;
    rectTransform->SetLocalScale(Engine::Vector3(scale));
    rectTransform->SetPosition(camera->WorldToScreenPoint(source->Position() + SourceOffset()) + ScreenOffset());
}

}  // namespace Vekora::UI
