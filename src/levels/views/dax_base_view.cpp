/*
 * Fades a screen through its canvas group and switches its object on before fading in and off
 * after fading out. Both directions share one tween, whose completion also updates pointer
 * blocking.
 */
#include "levels/views/dax_base_view.h"

#include "core/extensions/vek_component_ext.h"

namespace Vekora::Level::Views {

void DaxBaseView::Describe(Engine::TypeOf<DaxBaseView>& type) {
    type.Requires<Engine::CanvasGroup>()
        .Field("canvasGroup", &DaxBaseView::canvasGroup)
        .Operation("Hide", &DaxBaseView::Hide)
        .Operation("Show", &DaxBaseView::Show);
}

void DaxBaseView::Hide() {
    // The reference is checked at the end because the view may be destroyed while the fade runs.
    Fade(false).OnComplete([view = Engine::Ref(this)] {
        if (view) view->ChangeVisibilitySelf(false);
    });
}

void DaxBaseView::Show() {
    ChangeVisibilitySelf(true);
    Fade(true);
}

Engine::Tween DaxBaseView::Fade(bool isFadeIn) {
    using Group = Engine::CanvasGroup;
    Group& group = *CanvasGroup();
    group.SetInteractable(isFadeIn);
    // Starts from the alpha of the moment, so reversing a fade halfway causes no jump.
    return Engine::Tweens::To(group, &Group::Alpha, &Group::SetAlpha, isFadeIn ? 1 : 0, FadeSeconds)
        .Unscaled()
        .OnComplete([&group, isFadeIn] { group.SetBlocksRays(isFadeIn); });
}

Engine::Ref<Engine::CanvasGroup> DaxBaseView::CanvasGroup() {
    if (!canvasGroup) canvasGroup = Extensions::VekComponentExt::GetOrAddComponent<Engine::CanvasGroup>(*this);
    return canvasGroup;
}

void DaxBaseView::ChangeVisibilitySelf(bool value) {
    if (CanChangeVisibilitySelf()) GetSceneObject().SetActive(value);
}

}  // namespace Vekora::Level::Views
