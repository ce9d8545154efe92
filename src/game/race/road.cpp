/*
 * Lays road as the runner moves along z, takes old pieces from the front of a queue, and places
 * the finish. OnReady lays the first pieces; after that OnFrame compares the runner's z with
 * roadSpawnZ, which SpawnRoad moves on by one length for each piece.
 */
#include "game/race/road.h"

#include "game/runner/player_controller.h"

namespace Vekora::Brisko {

void RoadDeneme::Describe(Engine::TypeOf<RoadDeneme>& type) {
    type.Field("roadTemplate", &RoadDeneme::roadTemplate)
        .Field("initialRoadCount", &RoadDeneme::initialRoadCount)
        .Field("roadLength", &RoadDeneme::roadLength)
        .Field("roadSpawnZ", &RoadDeneme::roadSpawnZ)
        .Field("despawnThreshold", &RoadDeneme::despawnThreshold);
}

void RoadDeneme::OnReady() {
    characterTransform = Engine::World::Find("You")->GetTransform();
    for (int i = 0; i < initialRoadCount; ++i) SpawnRoad();
}

void RoadDeneme::OnFrame() {
    const float lookAhead = static_cast<float>(initialRoadCount) * static_cast<float>(roadLength);
    if (characterTransform->Position().z > roadSpawnZ - lookAhead) SpawnRoad();
    while (!roadQueue.empty() && roadQueue.front()->GetTransform().Position().z < despawnThreshold) {
        roadQueue.front()->SetActive(false);
        Engine::Destroy(roadQueue.front(), 2);
        roadQueue.pop_front();
    }
}

void RoadDeneme::SpawnRoad() {
    const auto length = static_cast<float>(roadLength);
    const Engine::Ref<Engine::SceneObject> piece = Instantiate(*roadTemplate, GetTransform());
    // Needs the queue's size from before the push. Both terms grow by one length with each piece,
    // so a length of 50 gives z 0, 100 and 200.
    piece->GetTransform().SetPosition({0.25f, 0, roadSpawnZ + length * static_cast<float>(roadQueue.size())});
    roadQueue.push_back(piece);
    roadSpawnZ += length;
}

void FinishLine::OnReady() {
    using Domain::PlayerController;
    // TrackLength treats any stored track but 1 as track 0, so it does not matter whether the
    // player's OnReady has reset an unknown one yet. A length of 10000 puts the line at 2000 world
    // units.
    const auto length = static_cast<float>(PlayerController::Instance()->TrackLength());
    GetTransform().SetPosition(Engine::WorldForward * (length / PlayerController::DistanceScale));
}

}  // namespace Vekora::Brisko
