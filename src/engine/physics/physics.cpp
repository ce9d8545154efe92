/*
 * Ties the simulation to the application's phases and answers physics queries for other code.
 * Stepping and interpolation are hooked to two separate phases, and queries go to whichever
 * simulation is current at the call.
 */
#include "engine/physics/physics.h"

#include "engine/application/application.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace Engine {

using Physics::Detail::Simulation;

void RegisterPhysics(Application& app, Module& module) {
    module.Add<Axes, RigidBody, Collider, BoxCollider, SphereCollider, MeshCollider>();
    app.During(Phase::Physics, [] { Simulation::Current().Step(); });
    app.During(Phase::AfterPhysics, [] { Simulation::Current().Interpolate(); });
}

Vector3 Physics::Gravity() { return Simulation::Current().gravity; }

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    const Vector3 direction = Normalized(ray.direction);
    // A direction without length points nowhere, so it hits nothing.
    if (direction == Vector3()) return {};
    return Simulation::Current().CastRay({ray.origin, direction}, maxDistance, layers);
}

std::optional<RayHit> Physics::CastLine(Vector3 from, Vector3 to, LayerMask layers) {
    // CastRay normalizes the difference, so the length goes along as the limit: (0,0,0) to (0,0,5)
    // becomes direction (0,0,1) for 5 units.
    return CastRay({from, to - from}, distance(from, to), layers);
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers) {
    return Simulation::Current().OverlapSphere(center, radius, found, layers);
}

}  // namespace Engine
