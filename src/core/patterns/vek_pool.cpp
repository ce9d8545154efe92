#include "core/patterns/vek_pool.h"

#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace Vekora::Patterns {

using Engine::Ref;
using Engine::SceneObject;

VekPool::VekPool(const Ref<SceneObject>& templateModel, int size)
    : VekPool(templateModel, size, SceneObject::Create(templateModel->Name() + " Pool")) {}

VekPool::VekPool(const Ref<SceneObject>& templateModel, int size, const Ref<SceneObject>& parent)
    : templateModel(templateModel), parent(parent), size(size) {
    Fill();
}

Ref<SceneObject> VekPool::GetFromPool() {
    while (!objectPool.empty() && !objectPool.front()) objectPool.pop();
    if (objectPool.empty()) Grow();
    const Ref<SceneObject> object = objectPool.front();
    objectPool.pop();
    object->SetActive(true);
    return object;
}

void VekPool::AddToPool(const Ref<SceneObject>& obj) {
    if (!obj) return;
    obj->SetActive(false);
    objectPool.push(obj);
}

void VekPool::Fill() {
    for (int made = 0; made < size; ++made) Grow();
}

void VekPool::Grow() {
    SceneObject& clone = *Engine::Instantiate(*templateModel);
    AddToPool(clone);
    if (parent) clone.GetTransform().SetParent(parent->GetTransform());
}

}  // namespace Vekora::Patterns
