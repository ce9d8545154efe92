/*
 * Wraps a Bullet world and the rigid bodies in it. A Solid enters the world in its constructor and
 * leaves it in its destructor, so it must not outlive the Solver. Poses go in and out by the
 * origin of the build, while Bullet works with the centre of the parts. For a solid that moves by
 * itself the order is pose, SetMotion, Solver::Step, and then the readings of motion, pose and
 * pushback.
 */
#include "engine/physics/solver.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_maths.h"

namespace Engine::Physics::Detail {
namespace {

/// The library's own pools would take megabytes. When these run out it goes on with the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 32;
    return info;
}

struct AnyContact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points that are merely close, with a distance above 0; these do
        // not count as touching.
        isFound = isFound || point.getDistance() <= 0;
        return 0;
    }

    bool isFound = false;
};

bool IsSame(const PlacedShape& a, const PlacedShape& b) {
    // Offsets are computed afresh for each step, and the tolerance keeps tiny differences from
    // forcing a rebuild. The comparison is with the build the solid was made from, so slow drift
    // still shows once it reaches 0.0001.
    return a.shape == b.shape && distance(a.pose.position, b.pose.position) < 1e-4 &&
           a.pose.rotation == b.pose.rotation;
}

}  // namespace

struct Solver::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver contacts;
    // Declared last and so destroyed first, because it works through pointers to the four members
    // above.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &contacts, &configuration};
};

Solver::Solver() : world(std::make_unique<World>()) {
    // Gravity is already in the velocities, where BeginStep adds it for the bodies that want it.
    world->dynamics.setGravity({0, 0, 0});
    // Bullet then refreshes the bounds of active objects only, which leaves out fixed ones;
    // SetPose sees to those.
    world->dynamics.setForceUpdateAllAabbs(false);
    // A body that code has put into a wall is out again within a step or two, and gains no speed from that.
    btContactSolverInfo& tuning = world->dynamics.getSolverInfo();
    // At 0, every overlap is corrected by a separate push that does not feed into the velocity.
    // The factor below is the share corrected in one step: 0.8 takes an overlap of 1 down to about
    // 0.2, then 0.04.
    tuning.m_splitImpulsePenetrationThreshold = 0;
    tuning.m_erp2 = 0.8;
}

Solver::~Solver() = default;

// With no substeps allowed, Bullet makes a single step of just this length and does not divide the
// time itself.
void Solver::Step() { world->dynamics.stepSimulation(StepSeconds, /*maxSubSteps=*/0); }

bool Solver::Overlap(const PlacedShape& first, const PlacedShape& second) {
    const auto place = [](btCollisionObject& object, const PlacedShape& placed) {
        object.setCollisionShape(&placed.shape->ForSolver());
        object.setWorldTransform(ToBullet(placed.pose));
        return &object;
    };
    // These two never join the world, so the test neither needs solids nor disturbs them.
    btCollisionObject a, b;
    AnyContact contact;
    world->dynamics.contactPairTest(place(a, first), place(b, second), contact);
    return contact.isFound;
}

/// The library places a body by its centre of mass, here the mean of its parts' origins.
struct Solid::Body {
    btCompoundShape shape{/*enableDynamicAabbTree=*/false};
    btRigidBody rigid{0, nullptr, &shape};
    btVector3 center{0, 0, 0};
    btVector3 centerBeforeStep{0, 0, 0};  ///< In the world.

    btTransform AtCenter(const Pose& pose) const {
        btTransform transform = ToBullet(pose);
        // With the centre at x 1 in the build, an unturned pose at x 5 puts Bullet's body at x 6.
        // GetPose does the reverse.
        transform.setOrigin(transform(center));
        return transform;
    }
};

Solid::Solid(Solver& solver, Build recipe, const Pose& pose)
    : world(*solver.world), build(std::move(recipe)), body(std::make_unique<Body>()) {
    for (const PlacedShape& part : build.parts) body->center += ToBullet(part.pose.position);
    // There must be a part, which Maintain ensures. Parts at x 0 and 2 give a centre of 1 and are
    // then added at -1 and 1.
    body->center /= static_cast<btScalar>(build.parts.size());
    for (const PlacedShape& part : build.parts) {
        const Pose fromCenter{part.pose.position - FromBullet(body->center), part.pose.rotation};
        body->shape.addChildShape(ToBullet(fromCenter), &part.shape->ForSolver());
    }

    btRigidBody& rigid = body->rigid;
    if (build.kind == Kind::Dynamic) {
        btVector3 inertia;
        // Bullet derives the inertia from the compound, so the parts have to be in it by now.
        body->shape.calculateLocalInertia(build.mass, inertia);
        rigid.setMassProps(build.mass, inertia);
    } else if (build.kind == Kind::Kinematic) {
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // Bullet would otherwise put a body that hardly moves to sleep and stop simulating it.
    if (build.kind != Kind::Fixed) rigid.setActivationState(DISABLE_DEACTIVATION);
    rigid.setFlags(0);  // No gyroscopic force: it bleeds spin.
    rigid.setCenterOfMassTransform(body->AtCenter(pose));
    // Bullet takes a kinematic body's speed from its distance to this transform, so a new one
    // would otherwise seem to have shot in from the origin.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    // Comes last because Bullet chooses the collision group by the mass and flags that it finds
    // here.
    world.dynamics.addRigidBody(&rigid);
}

Solid::~Solid() { world.dynamics.removeRigidBody(&body->rigid); }

bool Solid::IsBuiltAs(const Build& other) const {
    return build.kind == other.kind && build.mass == other.mass && std::ranges::equal(build.parts, other.parts, IsSame);
}

Pose Solid::GetPose() const {
    const btTransform& transform = body->rigid.getWorldTransform();
    return {FromBullet(transform(-body->center)), FromBullet(transform).rotation};
}

void Solid::SetPose(const Pose& pose) {
    const btTransform transform = body->AtCenter(pose);
    // An obstacle that stands still ends here and is spared the refresh of its bounds.
    if (transform == body->rigid.getWorldTransform()) return;
    body->rigid.setCenterOfMassTransform(transform);
    if (build.kind == Kind::Fixed) world.dynamics.updateSingleAabb(&body->rigid);
}

// What is left of the step's travel after the velocity's share: a centre that moved 0.5, of which
// velocity explains 0.2, was pushed out by 0.3. It holds from the step until the next pose or
// motion is set.
glm::dvec3 Solid::Pushback() const {
    const btRigidBody& rigid = body->rigid;
    return FromBullet(rigid.getCenterOfMassPosition() - body->centerBeforeStep -
                      rigid.getLinearVelocity() * StepSeconds);
}

Solid::Motion Solid::GetMotion() const {
    return {FromBullet(body->rigid.getLinearVelocity()), FromBullet(body->rigid.getAngularVelocity())};
}

void Solid::SetMotion(const Motion& motion, Axes frozenPosition, Axes frozenRotation) {
    // Noted after the pose is set and before the step, as the starting point for Pushback.
    body->centerBeforeStep = body->rigid.getCenterOfMassPosition();
    body->rigid.setLinearVelocity(ToBullet(motion.velocity));
    body->rigid.setAngularVelocity(ToBullet(motion.spin));
    // The factors also keep contacts from pushing or turning the body along what is frozen, which
    // clearing its velocity beforehand could not do.
    body->rigid.setLinearFactor(ToBullet(Freedom(frozenPosition)));
    body->rigid.setAngularFactor(ToBullet(Freedom(frozenRotation)));
}

}  // namespace Engine::Physics::Detail
