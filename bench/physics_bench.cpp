/*
 * Measures a physics step with no bodies, with three moving bodies and with three that also have
 * colliders. The differences between the rows give the cost of the bodies and of their colliders.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/sandbox.h"

namespace {

using namespace Engine;
using Testing::Sandbox;

/// One iteration is a fixed step and the two frames around it.
void Step(benchmark::State& state, int bodies, bool haveColliders) {
    Sandbox sandbox;
    sandbox.Boot();
    for (int lane = 0; lane < bodies; ++lane) {
        const Ref<RigidBody> body = Sandbox::Spawn<RigidBody>();
        body->SetHasGravity(false);
        // The bodies start 3 units apart and fly at one velocity without gravity, so they keep
        // their distance however many iterations run.
        body->SetPosition({3 * lane, 0, 0});
        body->SetVelocity({0, 0, 7});
        if (haveColliders) body->GetSceneObject().AddComponent<BoxCollider>();
    }
    for ([[maybe_unused]] auto iteration : state) sandbox.Frames(2);
}
BENCHMARK_CAPTURE(Step, Floor, 0, false);
BENCHMARK_CAPTURE(Step, ThreeBodies, 3, false);
BENCHMARK_CAPTURE(Step, ThreeBodiesWithColliders, 3, true);

}  // namespace
