#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/object/per_run.h"
#include "engine/types/count.h"
#include "engine/world/behaviour.h"

namespace Vekora::Brisko {

/// Makes a fixed number of copies of each template at its start, and hands them out in turn, in use or not.
class PoolingManager : public Engine::Behaviour {
public:
    struct Pool {
        static void Describe(Engine::TypeOf<Pool>& description);

        std::string type;
        Engine::Ref<Engine::Template> template_;  ///< "template" in a file.
        Engine::Count<10'000> size;
    };

    static void Describe(Engine::TypeOf<PoolingManager>& type);

    /// The one that was created last.
    static inline Engine::PerRun<Engine::Ref<PoolingManager>> instance;

    /// Empty, with a warning, for a type without a pool. A pool without objects is an error.
    Engine::Ref<Engine::SceneObject> SpawnFromPool(const std::string& type, Engine::Vector3 position,
                                                   Engine::Quaternion rotation);

private:
    void OnCreated() override { *instance = this; }
    /// Two pools of one type are an error.
    void OnReady() override;

    std::vector<Pool> pools;
    std::map<std::string, std::deque<Engine::Ref<Engine::SceneObject>>> poolDictionary;
    Engine::Ref<Engine::SceneObject> objectToSpawn;  ///< The one that was handed out last.
};

}  // namespace Vekora::Brisko
