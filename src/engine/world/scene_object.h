#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/types/describe.h"

namespace Engine {

class SceneObject;
class Transform;

/// A part of a scene object. Its constructor only sets defaults: the scene object is not attached yet.
class Component : public Object {
public:
    static void Describe(TypeOf<Component>& type);

    SceneObject& GetSceneObject() const { return *sceneObject; }
    Transform& GetTransform() const;

    /// The first `T` on the same scene object.
    template <class T>
    Ref<T> GetComponent() const;

protected:
    Component() = default;

private:
    friend class Hierarchy;
    friend class SceneObject;

    void Dismantle() override;
    const Object& NameBearer() const final;

    /// Brings the component into line with its own state and its scene object's, running the hooks that are due.
    virtual void Synchronize() {}
    /// The last hook, after the component has been synchronized for its destruction.
    virtual void Finalize() {}

    SceneObject* sceneObject = nullptr;
};

/// A scene by what it was loaded from.
struct Scene {
    std::string name;     ///< The file's name without folder and extension.
    std::string path;     ///< As the build's scene list gives it.
    int buildIndex = -1;  ///< -1 for a scene that is not in that list.
};

namespace Detail {
struct LoadedScene {
    Scene scene;
    std::list<SceneObject*> roots;
};
}  // namespace Detail

enum class Search { ActiveOnly, IncludeInactive };

/// A named thing in a scene: a transform and the components that give it a look and a behaviour. Wherever a
/// component is looked for, `T` may be a class or an interface.
class SceneObject final : public Object {
public:
    static void Describe(TypeOf<SceneObject>& type);

    /// A new active root of the active scene. `transformType` is for subclasses of `Transform`.
    static Ref<SceneObject> Create(std::string name = "Object", const Type* transformType = nullptr);

    Transform& GetTransform() const { return *transform; }

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    /// Whether it and every ancestor are switched on, in a loaded scene.
    bool IsActive() const { return isActive; }
    /// The hooks that the change calls for have run when it returns.
    void SetActive(bool value);

    /// On an active object the new component's `OnCreated` and `OnActivated` have run when it returns.
    Ref<Component> AddComponent(const Type& type);
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeFor<T>()).Get());
    }

    /// The transform first, then the others in the order they were added.
    const std::vector<Component*>& Components() const { return components; }
    Ref<Component> GetComponent(const Type& type) const;
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> all;
        AppendComponents(all);
        return all;
    }
    template <class T>
    void AppendComponents(std::vector<Ref<T>>& all) const {
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
    }

    /// These search the object itself and then its descendants, depth first, or its ancestors.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) {
        Ref<T> found;
        VisitUntil(search, [&found](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> all;
        VisitUntil(search, [&all](SceneObject& object) {
            object.AppendComponents(all);
            return false;
        });
        return all;
    }
    template <class T>
    Ref<T> GetComponentInParents(Search search = Search::ActiveOnly) {
        for (const SceneObject* object = this; object; object = object->ParentObject()) {
            if (search == Search::ActiveOnly && !object->isActive) continue;
            if (Ref<T> found = object->GetComponent<T>()) return found;
        }
        return {};
    }

    /// Shows the object and its descendants to `visit`, depth first, until that returns true; returns whether it did.
    /// `visit` must leave the hierarchy as it is.
    bool VisitUntil(Search search, const std::function<bool(SceneObject&)>& visit);

private:
    friend class Component;
    friend class Hierarchy;
    friend class Transform;

    SceneObject* ParentObject() const;
    Component& Attach(const Type& type);
    void RemoveComponent(Component& component);
    void Dismantle() override;

    void MoveUnder(Transform* parent);
    void MoveToScene(Detail::LoadedScene* loaded);
    void UpdateActivity();
    void FlagActivity(std::vector<Component*>& changed);

    Transform* transform = nullptr;
    std::vector<Component*> components;
    std::string tag = "Untagged";
    int layer = 0;
    bool isActiveSelf = true;
    bool isActive = false;
    Detail::LoadedScene* scene = nullptr;  ///< Set in roots only, and not in those of a template.
    std::list<SceneObject*>::iterator placeInScene;
};

inline Transform& Component::GetTransform() const { return sceneObject->GetTransform(); }

template <class T>
Ref<T> Component::GetComponent() const {
    return sceneObject->GetComponent<T>();
}

/// The steps by which the engine builds and unloads hierarchies. One that is in no scene is dormant: it can be filled
/// in freely, and none of its hooks runs.
class Hierarchy {
public:
    /// A dormant root, or the last child of `parent`, which must be dormant itself.
    static SceneObject& CreateDormant(std::string name, const Type& transformType, Transform* parent = nullptr);
    /// A dormant copy with every stored field; references within the hierarchy point to the copies.
    static SceneObject& Copy(const SceneObject& original);
    /// Moves roots into a scene. All are in place before the first hook of any runs.
    static void Admit(const std::vector<SceneObject*>& roots, Detail::LoadedScene& scene);
    /// Destroys whole hierarchies at once: every hook runs before the first object is released.
    static void Dismantle(const std::vector<SceneObject*>& roots);

private:
    static SceneObject& CopyStructure(const SceneObject& original, Transform* parent, Remap& remap);
};

}  // namespace Engine
