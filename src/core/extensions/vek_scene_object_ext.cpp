/*
 * Names the visibility conditions for the type description, and holds the scene object operations
 * that are not templates.
 */
#include "core/extensions/vek_scene_object_ext.h"

namespace Vekora {

using Engine::Ref;
using Engine::SceneObject;

void Describe(Engine::TypeOf<IVekVisibilityCondition>& type) {
    using enum IVekVisibilityCondition;
    type.Value("None", None).Value("Self", Self).Value("Parent", Parent).Value("Reference", Reference);
}

namespace Extensions::VekSceneObjectExt {

bool HasComponent(const SceneObject& src, const Engine::Type& type, Ref<Engine::Component>& component) {
    component = src.GetComponent(type);
    return bool(component);
}

bool ChangeVisibilityByCondition(const Ref<SceneObject>& src, IVekVisibilityCondition condition, bool value,
                                 const Ref<SceneObject>& reference) {
    // Comes first because the parent lookup dereferences src. An empty src therefore gives false
    // even when the condition is Reference and a reference is given.
    if (!src) return false;
    const Ref<Engine::Transform> parent = src->GetTransform().Parent();
    Ref<SceneObject> target;
    if (condition == IVekVisibilityCondition::Self) target = src;
    if (condition == IVekVisibilityCondition::Parent && parent) target = parent->GetSceneObject();
    if (condition == IVekVisibilityCondition::Reference) target = reference;
    // One test covers the condition None, the condition Parent on an object without a parent, and
    // an empty reference.
    if (!target) return false;
    target->SetActive(value);
    return true;
}

}  // namespace Extensions::VekSceneObjectExt
}  // namespace Vekora
