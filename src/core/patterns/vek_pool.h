#pragma once

#include <queue>
#include <utility>

#include "engine/world/scene_object.h"

namespace Vekora::Patterns {

/// Inactive copies of a scene object, ready to be handed out. The pool grows on demand, does not track what it has
/// handed out and destroys nothing. The original must stay alive while the pool may grow.
class VekPool {
public:
    using Queue = std::queue<Engine::Ref<Engine::SceneObject>>;

    /// Keeps the copies under a new root of the active scene, "<the original's name> Pool".
    VekPool(const Engine::Ref<Engine::SceneObject>& templateModel, int size);
    /// Without a parent the copies are roots.
    VekPool(const Engine::Ref<Engine::SceneObject>& templateModel, int size,
            const Engine::Ref<Engine::SceneObject>& parent);

    /// The idle objects, the next to be handed out in front.
    const Queue& ObjectPool() const { return objectPool; }

    /// Activates and gives the object that has been idle longest, or a new copy when none is left alive.
    Engine::Ref<Engine::SceneObject> GetFromPool();
    /// Deactivates and queues any live object, also one that the pool never made. Return each at most once.
    void AddToPool(const Engine::Ref<Engine::SceneObject>& obj);

protected:
    void SetObjectPool(Queue value) { objectPool = std::move(value); }
    Engine::Ref<Engine::SceneObject> TemplateModel() const { return templateModel; }
    Engine::Ref<Engine::SceneObject> Parent() const { return parent; }
    /// How many copies were made at the start.
    int Size() const { return size; }

private:
    void Fill();
    void Grow();

    Queue objectPool;
    Engine::Ref<Engine::SceneObject> templateModel, parent;
    int size;
};

}  // namespace Vekora::Patterns
