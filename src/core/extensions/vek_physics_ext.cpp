/*
 * Throws, stops and freezes rigid bodies, tests colliders by their world bounds and draws random
 * points in boxes. The list forms of the collision test come down to the test of two single
 * colliders and stop at the first pair that meets; an empty list gives false.
 */
#include "core/extensions/vek_physics_ext.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/maths/random.h"
#include "engine/physics/physics.h"

namespace Vekora::Extensions {

using namespace Engine;

void VekRigidbodyExt::ThrowAt(RigidBody& body, Vector3 target, float angle) {
    // Phrased as what is allowed, so that NaN, for which both comparisons are false, is refused
    // too.
    const bool isUpwards = angle > 0 && angle < 90;
    if (!isUpwards) throw std::invalid_argument("The angle of a throw must be between 0 and 90 degrees");

    const Vector3 way = target - body.Position();
    const float across = std::sqrt(way.x * way.x + way.z * way.z);
    const float radians = angle * 0.017453292f;
    const float slope = std::tan(radians);
    // The height difference is converted to a distance along the ground: 10 across and 2 up at 45
    // degrees count as 12.
    const float range = across + way.y / slope;
    // The level-ground formula, range = speed² * sin(2 * angle) / gravity, solved for the speed. A
    // range of 10 at 45 degrees under a gravity of 9.81 needs about 9.9.
    const float speed = std::sqrt(range * length(Physics::Gravity()) / std::sin(2 * radians));
    // A target far below makes the range negative: 1 across and 2 down at 45 degrees give -1. The
    // second test catches coordinates that are infinite or NaN.
    if (range <= 0 || !std::isfinite(speed)) throw std::invalid_argument("No throw at that angle reaches the target");

    body.ChangeVelocity(speed * Normalized({way.x, across * slope, way.z}));
}

void VekRigidbodyExt::ResetVelocity(RigidBody& body) {
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

void VekRigidbodyExt::Lock(RigidBody& body) {
    body.SetFrozenPosition(Axes::All);
    body.SetFrozenRotation(Axes::All);
}

bool VekColliderExt::IsColliding(Collider& collider, Collider& other) {
    return collider.WorldBounds().Intersects(other.WorldBounds());
}

bool VekColliderExt::IsColliding(Collider& collider, Colliders others) {
    return std::ranges::any_of(others, [&](const Ref<Collider>& other) { return IsColliding(collider, *other); });
}

bool VekColliderExt::IsColliding(Colliders colliders, Collider& other) { return IsColliding(other, colliders); }

bool VekColliderExt::IsColliding(Colliders colliders, Colliders others) {
    return std::ranges::any_of(colliders,
                               [&](const Ref<Collider>& collider) { return IsColliding(*collider, others); });
}

Vector3 VekBoxColliderExt::GetRandomPoint(const BoxCollider& box) {
    Vector3 point = box.Center();
    // Drawn around the centre before the transform is applied, so the offsets run along the box's
    // own axes.
    for (int axis = 0; axis < 3; ++axis) point[axis] += Random::Range(-box.Size()[axis] / 2, box.Size()[axis] / 2);
    return box.GetTransform().TransformPoint(point);
}

}  // namespace Vekora::Extensions
