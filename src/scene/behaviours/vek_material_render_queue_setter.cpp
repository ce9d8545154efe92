/*
 * Writes one render queue number to the materials of an object's renderers. `OnReady` and
 * `SetValue` both go through `UpdateValue`, which gathers the renderers at the time of the call,
 * so one that is added later keeps its own queue until the value is set again.
 */
#include "scene/behaviours/vek_material_render_queue_setter.h"

#include "engine/render/renderer.h"

namespace Vekora {

using namespace Engine;

void VekMaterialRenderQueueSetter::Describe(TypeOf<VekMaterialRenderQueueSetter>& type) {
    using Self = VekMaterialRenderQueueSetter;
    type.Field("value", &Self::value)
        .Field("isIncludeSelf", &Self::isIncludeSelf)
        .Field("isIncludeChildren", &Self::isIncludeChildren)
        .Field("isIncludeChildrenInactiveRenderers", &Self::isIncludeChildrenInactiveRenderers)
        .Operation("SetValue", &Self::SetValue);
}

void VekMaterialRenderQueueSetter::SetValue(int queue) {
    value = queue;
    UpdateValue(queue);
}

void VekMaterialRenderQueueSetter::UpdateValue(int queue) {
    const auto apply = [queue](const Ref<Renderer>& renderer) {
        // A renderer without a material is passed over. The number goes to the renderer's own
        // copy, so others that share the material keep their place.
        if (renderer && renderer->SharedMaterial()) renderer->OwnMaterial()->SetRenderQueue(queue);
    };
    if (isIncludeSelf) apply(GetComponent<Renderer>());
    if (!isIncludeChildren) return;
    const Search search = isIncludeChildrenInactiveRenderers ? Search::IncludeInactive : Search::ActiveOnly;
    // With both flags on, the object's own renderer comes up twice, which just sets the same
    // number again.
    for (const Ref<Renderer>& renderer : GetSceneObject().GetComponentsInChildren<Renderer>(search)) apply(renderer);
}

}  // namespace Vekora
