/*
 * Shows and hides a view through the alpha and the input flags of its canvas group and by
 * switching its scene object. `Show` and `Hide` meet in `Fade`, which notes the latest direction
 * for the callback at the end of the tween; the instant forms go round it. The boot view raises
 * its canvas above those it finds as it is created, and sets its group directly, without a fade.
 */
#include "ui/views/vek_base_view.h"

#include <algorithm>

#include "core/extensions/vek_component_ext.h"
#include "engine/tween/tween.h"
#include "engine/world/world.h"

namespace Vekora::UI {

using Extensions::VekComponentExt::GetOrAddComponent;

void VekBaseView::Describe(Engine::TypeOf<VekBaseView>& type) {
    type.Requires<Engine::CanvasGroup>()
        .Field("canvasGroup", &VekBaseView::canvasGroup)
        .Operation("Hide", &VekBaseView::Hide)
        .Operation("HideInstantly", &VekBaseView::HideInstantly)
        .Operation("Show", &VekBaseView::Show)
        .Operation("ShowInstantly", &VekBaseView::ShowInstantly);
}

void VekBaseView::Hide() { Fade(false); }

void VekBaseView::HideInstantly() {
    CanvasGroup()->SetInteractable(false);
    CanvasGroup()->SetBlocksRays(false);
    ChangeVisibilitySelf(false);
}

void VekBaseView::Show() {
    // Comes before the fade, which could not be seen on an object that is switched off.
    ChangeVisibilitySelf(true);
    Fade(true);
}

void VekBaseView::ShowInstantly() {
    ChangeVisibilitySelf(true);
    CanvasGroup()->SetInteractable(true);
    CanvasGroup()->SetBlocksRays(true);
}

void VekBaseView::Fade(bool isFadeIn) {
    using Group = Engine::CanvasGroup;
    // Has to be set before `CompleteAll`, which ends a running fade and so leads to its callback.
    // With `Hide` and then `Show` within 0.25 seconds, the callback of the fade-out finds true
    // here and leaves the object on.
    isLatestFadeIn = isFadeIn;
    Group& group = *CanvasGroup();
    group.SetInteractable(isFadeIn);
    Engine::Tweens::CompleteAll(group);
    Engine::Tweens::To(group, &Group::Alpha, &Group::SetAlpha, isFadeIn ? 1 : 0, FadeSeconds)
        .Unscaled()
        .OnComplete([view = Engine::Ref(this), &group, isFadeIn] {
            group.SetBlocksRays(isFadeIn);
            // A fade-out that `Show` has cut short leaves the object on.
            if (view && !isFadeIn && !view->isLatestFadeIn) view->ChangeVisibilitySelf(false);
        });
}

Engine::Ref<Engine::CanvasGroup> VekBaseView::CanvasGroup() {
    if (!canvasGroup) canvasGroup = GetOrAddComponent<Engine::CanvasGroup>(*this);
    return canvasGroup;
}

void VekBaseView::ChangeVisibilitySelf(bool value) {
    // When a derived view forbids the switch, its object keeps its state, while the alpha and the
    // input flags still change.
    if (CanChangeVisibilitySelf()) GetSceneObject().SetActive(value);
}

void VekBootView::Describe(Engine::TypeOf<VekBootView>& type) {
    type.Base<VekBaseView>().Requires<Engine::Canvas>().Field("canvas", &VekBootView::canvas);
}

Engine::Ref<Engine::Canvas> VekBootView::Canvas() {
    if (!canvas) canvas = GetOrAddComponent<Engine::Canvas>(*this);
    return canvas;
}

void VekBootView::OnCreated() {
    Engine::Canvas& own = *Canvas();
    int highest = own.SortingOrder();
    // The search starts from the canvas's own order, so it makes no difference whether the canvas
    // finds itself. An own order of 0 and others of 3 and 7 give 8.
    for (const auto& other : Engine::World::FindAll<Engine::Canvas>()) {
        highest = std::max(highest, other->SortingOrder());
    }
    // Adding 1.0 makes the sum a double, so it does not overflow even at the largest int.
    own.SetSortingOrder(Engine::Truncate(highest + 1.0));
    Cover(true);
}

// Undoes on destruction what it set on creation, which matters if the group that was set belongs
// to another object.
void VekBootView::Cover(bool value) {
    Engine::CanvasGroup& group = *CanvasGroup();
    group.SetAlpha(value ? 1 : 0);
    group.SetBlocksRays(value);
    group.SetInteractable(value);
}

}  // namespace Vekora::UI
