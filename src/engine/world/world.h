#pragma once

#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/world/scene_object.h"

namespace Engine {

/// The scene objects of every loaded scene. Searches go through the objects that are kept across scenes first, then
/// scene by scene, depth first, and pass over what is being destroyed. They visit everything: keep what they find.
namespace World {

bool VisitUntil(Search search, const std::function<bool(SceneObject&)>& visit);

/// The first active object of that name, or with that tag.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    Ref<T> found;
    VisitUntil(search, [&found](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    VisitUntil(search, [&all](SceneObject& object) {
        object.AppendComponents(all);
        return false;
    });
    return all;
}

}  // namespace World

/// A copy of a scene object and its descendants, with every stored field. Under a parent it has the original's local
/// placement; without one it is a root of the active scene and has the original's world placement. Its first hooks
/// have run when this returns.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent = {});
/// The same as a root with the given placement.
Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation);

/// Lets the object and its descendants survive scene loads. An object that has a parent leaves it.
void KeepAcrossScenes(SceneObject& object);

namespace Detail {
/// The objects that are kept across scenes come first, as a scene without a name.
std::list<LoadedScene>& LoadedScenes();
/// Where new objects go: the scene that was loaded first of those that are loaded.
LoadedScene& ActiveScene();
/// Destroys every object of the scene, also those that its hooks create meanwhile.
void EmptyScene(LoadedScene& scene);
}  // namespace Detail

}  // namespace Engine
