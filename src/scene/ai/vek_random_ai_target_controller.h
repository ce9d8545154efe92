#pragma once

#include <vector>

#include "scene/ai/vek_ai_target_controller_base.h"

namespace Vekora::AI {

/// Picks any of the target points that were active at `Initialize` and still exist, repeats included.
class VekRandomAITargetController : public VekAITargetControllerBase {
public:
    void Initialize(const Engine::Ref<Engine::Transform>& owner) override;
    Engine::Ref<Engine::Transform> GoToLast() override { return AimAt(Target()); }
    Engine::Ref<Engine::Transform> GoToNext() override { return AimAt(WhenSetNewRandomTarget()); }

protected:
    using Points = std::vector<Engine::Ref<VekAITargetPoint>>;

    /// Those that have been destroyed are gone from it.
    Points& RandomTargets();
    void SetRandomTargets(Points value) { randomTargets = std::move(value); }

    /// Empty when there is nothing to pick.
    virtual Engine::Ref<Engine::Transform> WhenSetNewRandomTarget();

private:
    Points randomTargets;
};

/// Picks every point once, in random order, and then looks for the scene's points anew.
class VekSequentialRandomAITargetController : public VekRandomAITargetController {
protected:
    Engine::Ref<Engine::Transform> WhenSetNewRandomTarget() override;
};

}  // namespace Vekora::AI
