#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/solver.h"

namespace Engine::Physics::Detail {

/// The running bodies and colliders. Queries need no solver, nor do bodies without colliders, so there is none until
/// two things can touch.
class Simulation {
public:
    static Simulation& Current();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void Step();
    void Interpolate();

    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers);
    int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers);

    Vector3 gravity{0, -9.81f, 0};

private:
    /// Two colliders that overlap; the first is a zone.
    using Meeting = std::pair<Ref<Collider>, Ref<Collider>>;

    struct Assembly {
        RigidBody* body;
        Solid::Build build;  ///< Gathered anew for each step.
    };

    static PlacedShape InWorld(Collider& collider);
    static PlacedShape InBody(Collider& collider, const RigidBody& body);

    RigidBody* BodyOf(Collider& collider);
    /// Hands each solid collider to its body. Returns whether a body that moves by itself got one.
    bool AssembleBodies();
    void Solve();
    /// Brings `solid` into line with `build`; without parts there is none.
    void Maintain(std::unique_ptr<Solid>& solid, const Solid::Build& build, const Pose& pose);
    void ReportZones();
    bool Meet(Collider& zone, Collider& other);
    Solver& GetSolver() { return solver ? *solver : solver.emplace(); }

    Roster<RigidBody> bodies;
    Roster<Collider> colliders;
    std::unordered_map<const Transform*, Assembly> assemblies;  ///< By the transform of the body.
    bool haveBodiesChanged = false;
    Solid::Build obstacleBuild;  ///< Kept for its memory.
    std::vector<Meeting> meetings, earlierMeetings;
    std::optional<Solver> solver;
};

}  // namespace Engine::Physics::Detail
