/*
 * Converts vectors and poses between the engine's types and Bullet's, in double precision both
 * ways.
 */
#pragma once

#include <type_traits>

#include <LinearMath/btTransform.h>

#include "engine/physics/rigid_body.h"

/// Conversions to and from the physics library, for the source files of this service only.
namespace Engine::Physics::Detail {

// With another scalar type the library's vectors would have a different layout, so the build stops
// here instead.
static_assert(std::is_same_v<btScalar, double>, "The build must define BT_USE_DOUBLE_PRECISION for this file");

inline btVector3 ToBullet(glm::dvec3 vector) { return {vector.x, vector.y, vector.z}; }
inline glm::dvec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform ToBullet(const Pose& pose) {
    const glm::dquat& turn = pose.rotation;
    // Bullet takes `w` last and glm takes it first, which is why the order differs between the two
    // directions.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), {turn.w(), turn.x(), turn.y(), turn.z()}};
}

}  // namespace Engine::Physics::Detail
