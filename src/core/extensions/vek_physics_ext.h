#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/layers.h"

namespace Vekora::Extensions {

namespace VekRigidbodyExt {

/// Adds the velocity that throws a resting body towards a world point, `angle` degrees above the horizontal. It lands
/// there when the two are level. An angle that is not strictly between 0 and 90, or a target for which no speed
/// above 0 results, is an argument error.
void ThrowAt(Engine::RigidBody& body, Engine::Vector3 target, float angle);
/// The angular velocity too.
void ResetVelocity(Engine::RigidBody& body);
/// Freezes its position and rotation on every axis.
void Lock(Engine::RigidBody& body);

}  // namespace VekRigidbodyExt

namespace VekColliderExt {

using Colliders = std::span<const Engine::Ref<Engine::Collider>>;

/// Whether the world bounds of one from each side intersect or touch.
bool IsColliding(Engine::Collider& collider, Engine::Collider& other);
bool IsColliding(Engine::Collider& collider, Colliders others);
bool IsColliding(Colliders colliders, Engine::Collider& other);
bool IsColliding(Colliders colliders, Colliders others);

inline void DisableCollisions(Engine::Collider& collider) { collider.SetEnabled(false); }

}  // namespace VekColliderExt

namespace VekBoxColliderExt {

/// A world point inside the box.
Engine::Vector3 GetRandomPoint(const Engine::BoxCollider& box);

}  // namespace VekBoxColliderExt

namespace VekLayerMaskExt {

/// Takes the layer modulo 32.
inline bool Contains(Engine::LayerMask layerMask, int layer) { return layerMask.Contains(layer); }

}  // namespace VekLayerMaskExt

}  // namespace Vekora::Extensions
