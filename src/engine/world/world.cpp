/*
 * Holds the loaded scenes and offers searches and copying across them. The list begins with the
 * scene for objects that are kept across loads, and the loaded ones follow it. Copies are made
 * dormant, placed, and only then brought to life, by admission to the active scene or by getting a
 * parent.
 */
#include "engine/world/world.h"

#include "engine/object/per_run.h"
#include "engine/world/transform.h"

namespace Engine {
namespace {

struct State {
    // Starts with one scene, so that `front()` is valid before anything is loaded.
    std::list<Detail::LoadedScene> scenes = std::list<Detail::LoadedScene>(1);
};
PerRun<State> state;

Ref<SceneObject> FindObject(const std::function<bool(const SceneObject&)>& matches) {
    Ref<SceneObject> found;
    World::VisitUntil(Search::ActiveOnly, [&](SceneObject& object) {
        if (matches(object)) found = object;
        return bool(found);
    });
    return found;
}

}  // namespace

bool World::VisitUntil(Search search, const std::function<bool(SceneObject&)>& visit) {
    // Returning false for an object that is being destroyed passes over it alone; the walk still
    // goes on to its children.
    const std::function<bool(SceneObject&)> visitLiving = [&visit](SceneObject& object) {
        return !object.IsBeingDestroyed() && visit(object);
    };
    for (const Detail::LoadedScene& scene : state->scenes) {
        for (SceneObject* root : scene.roots) {
            if (root->VisitUntil(search, visitLiving)) return true;
        }
    }
    return false;
}

Ref<SceneObject> World::Find(std::string_view name) {
    return FindObject([name](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) {
    return FindObject([tag](const SceneObject& object) { return object.Tag() == tag; });
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent) {
    if (!parent) return Instantiate(original, original.GetTransform().Position(), original.GetTransform().Rotation());
    if (parent->IsBeingDestroyed()) throw std::logic_error("The new parent is being destroyed");
    SceneObject& copy = Hierarchy::Copy(original);
    // Needs no Admit: SetParent updates the activity, which runs the first hooks if the parent is
    // active.
    copy.GetTransform().SetParent(parent, Keep::LocalPlacement);
    return copy;
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation) {
    SceneObject& copy = Hierarchy::Copy(original);
    // Placed while still dormant, so that the first hooks find the copy in position.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    Hierarchy::Admit({&copy}, Detail::ActiveScene());
    return copy;
}

void KeepAcrossScenes(SceneObject& object) {
    object.GetTransform().SetParent({});
    // Leaving the parent can run hooks, and these may have destroyed the object, so it is checked
    // again.
    if (!object.IsBeingDestroyed()) Hierarchy::Admit({&object}, state->scenes.front());
}

std::list<Detail::LoadedScene>& Detail::LoadedScenes() { return state->scenes; }

Detail::LoadedScene& Detail::ActiveScene() {
    // With the kept scene, A and B in the list this is A; with the kept scene alone it is that
    // one.
    return state->scenes.size() > 1 ? *std::next(state->scenes.begin()) : state->scenes.front();
}

// Works on a copy of the roots, because Dismantle takes them out of the list, and repeats until
// hooks have added no more.
void Detail::EmptyScene(LoadedScene& scene) {
    while (!scene.roots.empty()) Hierarchy::Dismantle({scene.roots.begin(), scene.roots.end()});
}

}  // namespace Engine
