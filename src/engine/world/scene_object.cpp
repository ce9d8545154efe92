/*
 * Builds, searches, copies and takes apart trees of scene objects. The tree lives in the
 * transforms, so an object reaches its parent and children through its own, while a loaded scene
 * lists only roots. Activity changes take two passes: the flags are settled down the tree while
 * the affected components are collected, and then those are synchronized, so hooks start from
 * finished flags. New hierarchies are filled while they are in no scene and wake when they are
 * admitted or placed under an active parent.
 */
#include "engine/world/scene_object.h"

#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace Engine {

void Component::Describe(TypeOf<Component>& type) { type.Abstract(); }
void Component::Dismantle() { sceneObject->RemoveComponent(*this); }
const Object& Component::NameBearer() const { return *sceneObject; }

void SceneObject::Describe(TypeOf<SceneObject>& type) { type.Operation("SetActive", &SceneObject::SetActive); }

Ref<SceneObject> SceneObject::Create(std::string name, const Type* transformType) {
    SceneObject& object =
        Hierarchy::CreateDormant(std::move(name), transformType ? *transformType : TypeFor<Transform>());
    Hierarchy::Admit({&object}, Detail::ActiveScene());
    return object;
}

// Under an inactive parent only the switch changes: FlagActivity finds `isActive` as it was and
// collects nothing, so no hook runs.
void SceneObject::SetActive(bool value) {
    if (value == isActiveSelf) return;
    isActiveSelf = value;
    UpdateActivity();
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    if (IsBeingDestroyed()) throw std::logic_error(fmt::format("\"{}\" is being destroyed", Name()));
    if (!type.DerivesFrom(TypeFor<Component>())) throw std::invalid_argument(type.FullName() + " is not a component");
    // The transform is made with the object and stays the only one. For a limited type, a subclass
    // that is already there counts too.
    if (type.DerivesFrom(TypeFor<Transform>()) || (type.IsLimitedToOnePerObject() && GetComponent(type))) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot have a second {}", Name(), type.Name()));
    }
    // Companions go first, each bringing its own, so they are attached and synchronized before the
    // component that asks for them.
    for (const Type* companion : type.Companions()) {
        if (!GetComponent(*companion)) AddComponent(*companion);
    }
    Component& component = Attach(type);
    component.Synchronize();
    return component;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (Component* component : components) {
        const Type& own = component->GetType();
        if (type.IsInterface() ? type.IsAssignableFrom(own) : own.DerivesFrom(type)) return component;
    }
    return {};
}

bool SceneObject::VisitUntil(Search search, const std::function<bool(SceneObject&)>& visit) {
    if (search == Search::ActiveOnly && !isActive) return false;
    return visit(*this) || std::ranges::any_of(transform->children, [&](const Ref<Transform>& child) {
               return child->GetSceneObject().VisitUntil(search, visit);
           });
}

SceneObject* SceneObject::ParentObject() const {
    return transform->parent ? &transform->parent->GetSceneObject() : nullptr;
}

// Only links the component in and runs no hook, which lets CopyStructure fill a dormant hierarchy.
// `type` must be a component type, as the cast is unchecked.
Component& SceneObject::Attach(const Type& type) {
    auto& component = static_cast<Component&>(type.CreateObject());
    component.sceneObject = this;
    components.push_back(&component);
    return component;
}

void SceneObject::RemoveComponent(Component& component) {
    if (&component == transform) throw std::invalid_argument("A transform goes only with its scene object");
    // Marked first, so that Synchronize can see the destruction. The component stays in the list
    // during both hooks and leaves it before it is released.
    component.MarkBeingDestroyed();
    component.Synchronize();
    component.Finalize();
    std::erase(components, &component);
    component.Release();
}

void SceneObject::Dismantle() { Hierarchy::Dismantle({this}); }

void SceneObject::MoveUnder(Transform* parent) {
    // Read before any link changes, because only the root knows the scene. A child that leaves its
    // parent becomes a root of that same scene.
    Detail::LoadedScene* const loaded = transform->Root().GetSceneObject().scene;
    MoveToScene(parent ? nullptr : loaded);
    if (transform->parent) {
        // From the back, where short-lived children are.
        auto& siblings = transform->parent->children;
        // `base()` is one past the match, hence the 1: with children A, B, C and B sought, it
        // points to C, and one less is B.
        siblings.erase(std::ranges::find(siblings.rbegin(), siblings.rend(), transform, &Ref<Transform>::Get).base() -
                       1);
    }
    transform->parent = parent;
    if (parent) parent->children.emplace_back(transform);
    transform->Invalidate();
}

void SceneObject::MoveToScene(Detail::LoadedScene* loaded) {
    // A list iterator stays valid while other roots come and go, so no search is needed. Moving
    // into the same scene puts the root last.
    if (scene) scene->roots.erase(placeInScene);
    scene = loaded;
    if (scene) placeInScene = scene->roots.insert(scene->roots.end(), this);
}

void SceneObject::UpdateActivity() {
    std::vector<Component*> changed;
    FlagActivity(changed);
    for (Component* component : changed) component->Synchronize();
}

void SceneObject::FlagActivity(std::vector<Component*>& changed) {
    const SceneObject* parent = ParentObject();
    // A root counts as active only in a scene, so a dormant copy stays inactive although its own
    // switch is on.
    const bool shouldBeActive = isActiveSelf && (parent ? parent->isActive : scene != nullptr);
    // An unchanged flag ends the walk, since a child depends only on its own switch and this flag.
    if (isActive == shouldBeActive) return;
    isActive = shouldBeActive;
    // Skips the transform, which CreateDormant attaches first.
    changed.insert(changed.end(), components.begin() + 1, components.end());
    for (const Ref<Transform>& child : transform->children) child->GetSceneObject().FlagActivity(changed);
}

SceneObject& Hierarchy::CreateDormant(std::string name, const Type& transformType, Transform* parent) {
    auto& object = static_cast<SceneObject&>(TypeFor<SceneObject>().CreateObject());
    object.SetName(std::move(name));
    object.transform = &static_cast<Transform&>(object.Attach(transformType));
    if (parent) object.MoveUnder(parent);
    return object;
}

SceneObject& Hierarchy::CopyStructure(const SceneObject& original, Transform* parent, Remap& remap) {
    SceneObject& copy = CreateDormant(original.Name(), original.transform->GetType(), parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.isActiveSelf = original.isActiveSelf;
    remap.Add(original, copy);
    remap.Add(*original.transform, *copy.transform);
    for (const Component* component : original.components | std::views::drop(1)) {
        remap.Add(*component, copy.Attach(component->GetType()));
    }
    for (const Ref<Transform>& child : original.transform->children) {
        CopyStructure(child->GetSceneObject(), copy.transform, remap);
    }
    return copy;
}

SceneObject& Hierarchy::Copy(const SceneObject& original) {
    Remap remap;
    SceneObject& copy = CopyStructure(original, nullptr, remap);
    remap.Seal();
    // Values follow once every pair is known, so a field of the first child that refers to the
    // last one can be pointed to its copy. The casts to void give the address of the whole object,
    // which its dynamic type expects.
    for (const auto& [from, to] : remap.Pairs()) {
        to->GetType().CopyStored(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), remap);
    }
    return copy;
}

void Hierarchy::Admit(const std::vector<SceneObject*>& roots, Detail::LoadedScene& scene) {
    std::vector<Component*> changed;
    for (SceneObject* root : roots) {
        root->MoveToScene(&scene);
        root->FlagActivity(changed);
    }
    for (Component* component : changed) component->Synchronize();
}

void Hierarchy::Dismantle(const std::vector<SceneObject*>& roots) {
    // Whatever is already being destroyed, further up the stack, is left to that call.
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    for (SceneObject* root : roots) {
        root->VisitUntil(Search::IncludeInactive, [&](SceneObject& object) {
            if (object.IsBeingDestroyed()) return false;
            object.MarkBeingDestroyed();
            objects.push_back(&object);
            for (Component* component : object.components) {
                // A component that is already marked is left to the call that marked it, or it
                // would be finalized and released twice.
                if (!component->IsBeingDestroyed()) components.push_back(component);
                component->MarkBeingDestroyed();
            }
            return false;
        });
    }
    for (Component* component : components) component->Synchronize();
    for (Component* component : components) component->Finalize();

    // Parents were collected before their children, so the reverse order unlinks children first.
    // MoveUnder makes each a root of its scene for a moment, and MoveToScene then takes it out.
    for (SceneObject* object : std::views::reverse(objects)) {
        object->MoveUnder(nullptr);
        object->MoveToScene(nullptr);
        object->isActive = false;
    }
    for (Component* component : components) component->Release();
    for (SceneObject* object : objects) object->Release();
}

}  // namespace Engine
