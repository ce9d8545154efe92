#pragma once

#include <deque>

#include "engine/assets/template.h"
#include "engine/types/count.h"
#include "engine/world/behaviour.h"

namespace Vekora::Brisko {

/// Lays road pieces ahead of the runner, at most one a frame. While none has been removed they lie twice `roadLength`
/// apart, so that is how long a piece must be.
class RoadDeneme : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<RoadDeneme>& type);

private:
    void OnReady() override;
    void OnFrame() override;
    void SpawnRoad();

    Engine::Ref<Engine::Template> roadTemplate;
    Engine::Count<1000> initialRoadCount = 3;  ///< Also how many lengths it looks ahead.
    int roadLength = 50;
    Engine::Ref<Engine::Transform> characterTransform;
    float roadSpawnZ = 0;
    float despawnThreshold = -10;  ///< A piece whose z is below it is removed.
    std::deque<Engine::Ref<Engine::SceneObject>> roadQueue;
};

/// Puts its object at the end of the track that is being run.
class FinishLine : public Engine::Behaviour {
    void OnReady() override;
};

}  // namespace Vekora::Brisko
