#pragma once

#include <limits>
#include <ranges>

#include "core/extensions/vek_scene_object_ext.h"

/// Operations on the scene object that a component is attached to, and on lists of components.
namespace Vekora::Extensions::VekComponentExt {

template <class T>
Engine::Ref<T> AddComponent(const Engine::Component& src) {
    return src.GetSceneObject().AddComponent<T>();
}

template <class T>
Engine::Ref<T> GetOrAddComponent(const Engine::Component& src) {
    return VekSceneObjectExt::GetOrAddComponent<T>(src.GetSceneObject());
}

template <class T>
bool HasComponent(const Engine::Component& src) {
    return VekSceneObjectExt::HasComponent<T>(src.GetSceneObject());
}

inline bool HasComponent(const Engine::Component& src, const Engine::Type& type,
                         Engine::Ref<Engine::Component>& component) {
    return VekSceneObjectExt::HasComponent(src.GetSceneObject(), type, component);
}

/// The first of the items nearest to the point. Empty and destroyed ones are passed over.
template <class T>
Engine::Ref<T> GetClosest(const std::vector<Engine::Ref<T>>& collection, Engine::Vector3 toPoint) {
    Engine::Ref<T> closest;
    float best = Engine::Infinity;
    for (const Engine::Ref<T>& item : collection) {
        if (!item) continue;
        if (const float squared = Engine::SquaredLength(item->GetTransform().Position() - toPoint); squared < best) {
            best = squared;
            closest = item;
        }
    }
    return closest;
}

/// The first of the items nearest to `src`, which may be among them. Every item must be alive.
template <std::ranges::input_range List>
std::ranges::range_value_t<List> GetSoClosest(const Engine::Component& src, const List& list) {
    const Engine::Vector3 origin = src.GetTransform().Position();
    std::ranges::range_value_t<List> closest;
    float best = std::numeric_limits<float>::max();
    for (const auto& item : list) {
        if (const float distance = glm::distance(item->GetTransform().Position(), origin); distance < best) {
            best = distance;
            closest = item;
        }
    }
    return closest;
}

}  // namespace Vekora::Extensions::VekComponentExt
