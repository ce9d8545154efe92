/*
 * Picks targets at random from the scene's `VekAITargetPoint`s. Both choosers draw from one pool
 * that `Initialize` fills: the plain one leaves its pick in, while the sequential one takes it out
 * and refills the pool when it finds it empty.
 */
#include "scene/ai/vek_random_ai_target_controller.h"

#include "engine/maths/random.h"
#include "engine/world/world.h"

namespace Vekora::AI {

using namespace Engine;

void VekRandomAITargetController::Initialize(const Ref<Transform>& owner) {
    VekAITargetControllerBase::Initialize(owner);
    SetRandomTargets(World::FindAll<VekAITargetPoint>());
}

VekRandomAITargetController::Points& VekRandomAITargetController::RandomTargets() {
    // A handle to a destroyed point equals an empty one, which is how it is found here.
    std::erase(randomTargets, Ref<VekAITargetPoint>());
    return randomTargets;
}

Ref<Transform> VekRandomAITargetController::WhenSetNewRandomTarget() {
    const Points& points = RandomTargets();
    if (points.empty()) return {};
    return points[Random::Range(0, static_cast<int>(points.size()))]->GetTransform();
}

Ref<Transform> VekSequentialRandomAITargetController::WhenSetNewRandomTarget() {
    Points& pool = RandomTargets();
    // The refill brings back the point taken last, so it may come twice in a row where two rounds
    // meet.
    if (pool.empty()) pool = World::FindAll<VekAITargetPoint>();
    if (pool.empty()) return {};
    const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    // Read before the erase, which invalidates `picked`.
    const Ref<Transform> point = (*picked)->GetTransform();
    pool.erase(picked);
    return point;
}

}  // namespace Vekora::AI
