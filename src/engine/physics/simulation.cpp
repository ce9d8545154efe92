/*
 * Moves the running bodies by fixed steps, reports who enters zones, and answers ray and sphere
 * queries. In a step the bodies first take in their transforms, then colliders are gathered by
 * body, and the solver runs only if a body that moves by itself has got one. The new poses are
 * shown before zones are compared, so that these see where the step ended. AssembleBodies also
 * refreshes each collider's link to its body, which Solve and Meet read without looking it up
 * again.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/object/per_run.h"

namespace Engine::Physics::Detail {
namespace {

PerRun<Simulation> simulation;

}  // namespace

Simulation& Simulation::Current() { return *simulation; }

void Simulation::Add(RigidBody& body) {
    bodies.Add(body, body.amongBodies);
    // Keyed by transform so that BodyOf can recognise a body while it climbs the hierarchy. An
    // object has one body at most, so the key is unique.
    assemblies[&body.GetTransform()] = {&body};
    haveBodiesChanged = true;
}

void Simulation::Remove(RigidBody& body) {
    bodies.Remove(body.amongBodies);
    assemblies.erase(&body.GetTransform());
    body.solid.reset();
    haveBodiesChanged = true;
}

void Simulation::Add(Collider& collider) {
    colliders.Add(collider, collider.amongColliders);
    // An empty revision differs from any number, so BodyOf searches again even if the transform
    // has not changed while the collider was off.
    collider.bodyRevision.reset();
}

void Simulation::Remove(Collider& collider) {
    colliders.Remove(collider.amongColliders);
    collider.obstacle.reset();
    // It enters its zones anew when it comes back.
    for (Meeting& meeting : meetings) {
        // Blanked and not erased, because a hook can lead here while ReportZones is still looping
        // over this list.
        if (meeting.first.Get() == &collider || meeting.second.Get() == &collider) meeting = {};
    }
}

void Simulation::Step() {
    // A meeting needs a body on at least one side. Forgetting them all lets zones be entered anew
    // once there are bodies again.
    if (bodies.Count() == 0) return meetings.clear();

    bodies.ForEach([this](RigidBody& body) { body.BeginStep(gravity); });
    if (AssembleBodies()) {
        Solve();
    } else {
        // Nothing here can be pushed, so the solids go, and the loop below moves these bodies by
        // coasting.
        bodies.ForEach([](RigidBody& body) { body.solid.reset(); });
    }
    bodies.ForEach([](RigidBody& body) {
        if (!body.solid && !body.isKinematic) body.Coast();
        // Shows the end of the step in full. Interpolated bodies are set back to the blend later
        // by Interpolate; the others stay here.
        body.Show(1);
    });
    ReportZones();
}

void Simulation::Interpolate() {
    bodies.ForEach([](RigidBody& body) {
        if (body.isInterpolated) body.Show(Time::FixedBlend());
    });
}

PlacedShape Simulation::InWorld(Collider& collider) {
    const Collider::Placement& placed = collider.Placed();
    return {placed.shape, {placed.position, placed.rotation}};
}

PlacedShape Simulation::InBody(Collider& collider, const RigidBody& body) {
    // From the local placements, which do not change as the body travels; world placements would, by rounding.
    Vector3 position = collider.ShapeOrigin();
    Quaternion rotation = NoRotation;
    for (const Transform* link = &collider.GetTransform(); link != &body.GetTransform(); link = link->Parent().Get()) {
        position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * position);
        rotation = link->LocalRotation() * rotation;
    }
    // The climb stops short of the body, whose scale is still to be applied: a child at local x 1
    // under a body scaled by 2 ends up at x 2. The body's own position and rotation stay out,
    // since its pose supplies them.
    return {collider.Placed().shape, {position * body.GetTransform().WorldScale(), rotation}};
}

RigidBody* Simulation::BodyOf(Collider& collider) {
    const std::uint32_t revision = collider.GetTransform().Revision();
    // The body found last time holds until the transform's revision moves on or a body comes or
    // goes.
    if (haveBodiesChanged || collider.bodyRevision != revision) {
        collider.bodyRevision = revision;
        collider.body = {};
        // Starts at the collider's own object and stops at the first body, so the nearest one
        // above takes the collider.
        for (const Transform* link = &collider.GetTransform(); link && !collider.body; link = link->Parent().Get()) {
            if (const auto found = assemblies.find(link); found != assemblies.end()) collider.body = found->second.body;
        }
    }
    return collider.body.Get();
}

bool Simulation::AssembleBodies() {
    // Clearing keeps each list's memory for the next gathering.
    for (auto& [transform, assembly] : assemblies) assembly.build.parts.clear();
    bool canCollide = false;
    colliders.ForEach([&](Collider& collider) {
        const RigidBody* body = BodyOf(collider);
        // A collider that has joined a body or become a zone must give up its own obstacle, or the
        // body would bump into its own part.
        if (body || collider.isZone) collider.obstacle.reset();
        if (!body || collider.isZone) return;
        assemblies.at(&body->GetTransform()).build.parts.push_back(InBody(collider, *body));
        canCollide = canCollide || !body->isKinematic;
    });
    // Lowered only after the loop, because this one flag has to make every collider search again.
    haveBodiesChanged = false;
    return canCollide;
}

void Simulation::Solve() {
    colliders.ForEach([this](Collider& collider) {
        if (collider.body || collider.isZone) return;
        const PlacedShape placed = InWorld(collider);
        // The single part sits at the build's origin and its place goes in as the pose, so an
        // obstacle that merely moves is not rebuilt.
        obstacleBuild.parts = {{placed.shape}};
        Maintain(collider.obstacle, obstacleBuild, placed.pose);
    });
    obstacleBuild.parts.clear();
    bodies.ForEach([this](RigidBody& body) {
        Solid::Build& build = assemblies.at(&body.GetTransform()).build;
        build.kind = body.isKinematic ? Solid::Kind::Kinematic : Solid::Kind::Dynamic;
        build.mass = body.mass;
        Maintain(body.solid, build, body.pose);
        // A kinematic body hands over its pose but no velocity, and nothing is read back for it
        // after the step.
        if (!body.solid || body.isKinematic) return;
        body.solid->SetMotion({body.velocity, body.spin}, body.frozenPosition, body.frozenRotation);
    });

    GetSolver().Step();

    bodies.ForEach([](RigidBody& body) {
        if (!body.solid || body.isKinematic) return;
        const Solid::Motion motion = body.solid->GetMotion();
        body.velocity = motion.velocity;
        body.spin = motion.spin;
        body.pose = body.solid->GetPose();
        // Shown in full at once, or code that walks the transform on from where it is shown would undo it.
        body.previousPose.position += body.solid->Pushback();
    });
}

void Simulation::Maintain(std::unique_ptr<Solid>& solid, const Solid::Build& build, const Pose& pose) {
    if (solid && solid->IsBuiltAs(build)) return solid->SetPose(pose);
    // The old solid leaves the world before the new one is made, since the constructor enters it
    // at once and the two would overlap.
    solid.reset();
    if (!build.parts.empty()) solid = std::make_unique<Solid>(GetSolver(), build, pose);
}

void Simulation::ReportZones() {
    // The last step's meetings become the ones to compare with, and the older list lends its
    // memory to the new.
    std::swap(meetings, earlierMeetings);
    meetings.clear();
    colliders.ForEach([this](Collider& zone) {
        if (!zone.isZone) return;
        colliders.ForEach([&](Collider& other) {
            if (Meet(zone, other)) meetings.emplace_back(zone, other);
        });
    });

    // A hook may switch off any collider, which blanks its meetings.
    for (const Meeting& meeting : meetings) {
        // A pair that already overlapped a step ago is not reported again, so a hook runs on
        // entering and not throughout the stay.
        if (std::ranges::find(earlierMeetings, meeting) != earlierMeetings.end()) continue;
        const auto [zone, other] = meeting;
        if (zone && other) Hooks::RunZoneEnter(zone->GetSceneObject(), other);
        if (zone && other) Hooks::RunZoneEnter(other->GetSceneObject(), zone);
    }
}

bool Simulation::Meet(Collider& zone, Collider& other) {
    // This leaves out two parts of one body, and two colliders without any. Two zones count once.
    if (zone.body == other.body || (other.isZone && other.Id() < zone.Id())) return false;
    // The cheap test of the bounds comes first; the solver is created on first use, so pairs that
    // are far apart never call for one.
    return zone.WorldBounds().Intersects(other.WorldBounds()) && GetSolver().Overlap(InWorld(zone), InWorld(other));
}

// To see every transform as it is now a query has to look at each collider anyway, so a search tree would save nothing.

std::optional<RayHit> Simulation::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    colliders.ForEach([&](Collider& collider) {
        if (!layers.Contains(collider.Layer())) return;
        const Collider::Placement& placed = collider.Placed();
        if (!Cross(placed.bounds, ray, maxDistance)) return;
        // The conjugate undoes a unit rotation. Shapes are already at world size, so nothing is
        // scaled and distances along the local ray hold in the world too.
        const Quaternion unturn = conjugate(placed.rotation);
        const Ray local{unturn * (ray.origin - placed.position), unturn * ray.direction};
        if (const std::optional<SurfaceHit> hit = placed.shape->Cast(local, maxDistance)) {
            // Each hit shortens the ray for the colliders after it: after one at 3, another whose
            // bounds begin at 5 is dropped by Cross.
            maxDistance = hit->distance;
            nearest = {collider, ray.PointAt(hit->distance), placed.rotation * hit->normal, hit->distance};
        }
    });
    return nearest;
}

int Simulation::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers) {
    std::size_t count = 0;
    colliders.ForEach([&](Collider& collider) {
        // Once the span is full the remaining colliders are passed over, and an empty span yields
        // 0.
        if (count == found.size() || !layers.Contains(collider.Layer())) return;
        const Collider::Placement& placed = collider.Placed();
        if (Touches(placed.bounds, center, radius) &&
            placed.shape->Touches(conjugate(placed.rotation) * (center - placed.position), radius)) {
            found[count++] = collider;
        }
    });
    return static_cast<int>(count);
}

}  // namespace Engine::Physics::Detail
