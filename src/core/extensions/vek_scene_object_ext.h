#pragma once

#include "engine/world/behaviour.h"

namespace Vekora {

/// Which object a visibility operation switches.
enum class IVekVisibilityCondition { None, Self, Parent, Reference };
void Describe(Engine::TypeOf<IVekVisibilityCondition>& type);

/// The base of components that stand for an area.
class VekAreaBase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekAreaBase>& type) { type.Abstract(); }

protected:
    VekAreaBase() = default;
};

namespace Extensions::VekSceneObjectExt {

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::SceneObject& src) {
    const Engine::Ref<T> existing = src.GetComponent<T>();
    return existing ? existing : src.AddComponent<T>();
}

template <class T>
bool HasComponent(const Engine::SceneObject& src) {
    return bool(src.GetComponent<T>());
}

/// `component` becomes the one that was found, or empty.
bool HasComponent(const Engine::SceneObject& src, const Engine::Type& type, Engine::Ref<Engine::Component>& component);

/// Searches the active objects of `src` and its descendants, then its active ancestors, and at last adds one to `src`.
template <class T>
Engine::Ref<T> GetComponentAtAnyCost(Engine::SceneObject& src) {
    if (const Engine::Ref<T> below = src.GetComponentInChildren<T>()) return below;
    if (const Engine::Ref<T> above = src.GetComponentInParents<T>()) return above;
    return src.AddComponent<T>();
}

/// Activates or deactivates the object that `condition` chooses. Returns whether there was one.
bool ChangeVisibilityByCondition(const Engine::Ref<Engine::SceneObject>& src, IVekVisibilityCondition condition,
                                 bool value, const Engine::Ref<Engine::SceneObject>& reference = {});

}  // namespace Extensions::VekSceneObjectExt
}  // namespace Vekora
