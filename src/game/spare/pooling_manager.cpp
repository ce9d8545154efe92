/*
 * Fills its pools once and then serves every spawn from them. OnReady makes one queue per type and
 * fills it with inactive copies; SpawnFromPool takes the front object, activates and places it,
 * and puts it back at the end. No copy is made after OnReady, so that has to run before the first
 * spawn.
 */
#include "game/spare/pooling_manager.h"

#include <stdexcept>

#include "engine/log/log.h"

namespace Vekora::Brisko {

using Engine::Ref;
using Engine::SceneObject;

void PoolingManager::Pool::Describe(Engine::TypeOf<Pool>& description) {
    // The member carries an underscore because template is a C++ keyword.
    description.Field("type", &Pool::type).Field("template", &Pool::template_).Field("size", &Pool::size);
}

void PoolingManager::Describe(Engine::TypeOf<PoolingManager>& type) { type.Field("pools", &PoolingManager::pools); }

void PoolingManager::OnReady() {
    for (const Pool& pool : pools) {
        if (poolDictionary.contains(pool.type)) throw std::invalid_argument("Two pools have the type " + pool.type);
        // This makes the entry even for size 0, so spawning that type throws instead of only
        // warning.
        auto& queue = poolDictionary[pool.type];
        for (int i = 0; i < pool.size; ++i)
            queue.emplace_back(Instantiate(*pool.template_, GetTransform()))->SetActive(false);
    }
}

Ref<SceneObject> PoolingManager::SpawnFromPool(const std::string& type, Engine::Vector3 position,
                                               Engine::Quaternion rotation) {
    const auto found = poolDictionary.find(type);
    if (found == poolDictionary.end()) {
        Engine::Log::Warning("type : " + type + " doesn't exist.");
        return {};
    }
    auto& queue = found->second;
    if (queue.empty()) throw std::logic_error("The pool of the type " + type + " is empty");
    const Ref<SceneObject> spawned = objectToSpawn = queue.front();
    queue.pop_front();
    spawned->SetActive(true);
    spawned->GetTransform().SetPosition(position);
    spawned->GetTransform().SetRotation(rotation);
    // The object rejoins the queue while it is still in use: with size 2, the third spawn returns
    // the first object again.
    queue.push_back(spawned);
    return spawned;
}

}  // namespace Vekora::Brisko
