/*
 * Ties an object's active state to the alpha of a canvas group. `OnReady` starts a watch that
 * reads the alpha and hands it to a callback, which switches the object on or off.
 */
#include "scene/behaviours/vek_set_active_by_canvas_group_alpha.h"

#include "core/extensions/vek_component_ext.h"
#include "engine/time/timers.h"

namespace Vekora {

using namespace Engine;

void VekSetActiveByCanvasGroupAlpha::Describe(TypeOf<VekSetActiveByCanvasGroupAlpha>& type) {
    type.Requires<Engine::CanvasGroup>().Field("canvasGroup", &VekSetActiveByCanvasGroupAlpha::canvasGroup);
}

Ref<CanvasGroup> VekSetActiveByCanvasGroupAlpha::CanvasGroup() {
    if (!canvasGroup) canvasGroup = Extensions::VekComponentExt::GetOrAddComponent<Engine::CanvasGroup>(*this);
    return canvasGroup;
}

void VekSetActiveByCanvasGroupAlpha::RegisterEventHandlers() {
    const Ref<SceneObject> object = GetSceneObject();
    // The lambdas keep handles to the group and the object, not `this`. The group is settled here,
    // so a later change of the field is not followed.
    Timers::Watch(
        object, [group = CanvasGroup()] { return group ? std::optional(group->Alpha()) : std::nullopt; },
        [object](std::optional<float> alpha) {
            // No alpha means that the group is gone; the object then keeps its last state.
            if (alpha) object->SetActive(*alpha > 0);
        });
}

}  // namespace Vekora
