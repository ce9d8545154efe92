#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/world/layers.h"

namespace Engine {

class Application;
class Module;

void RegisterPhysics(Application& app, Module& module);

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;  ///< Of the surface, on the side that the ray came from.
    float distance = 0;
};

/// Queries see the running colliders, zones included, where their transforms are at the moment of the call.
namespace Physics {

/// Every layer but "IgnoreRaycast".
inline constexpr LayerMask DefaultLayers{~(1 << 2)};

/// Units a second squared: 9.81 downwards.
Vector3 Gravity();

/// The nearest hit. A box or a sphere that the ray starts in is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Infinity, LayerMask layers = DefaultLayers);
std::optional<RayHit> CastLine(Vector3 from, Vector3 to, LayerMask layers = DefaultLayers);

/// Writes the colliders that touch the sphere into `found`, in the order they were activated and as many as fit, and
/// returns how many it wrote. It allocates nothing, once the colliders have their shapes.
int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers = AllLayers);

}  // namespace Physics

}  // namespace Engine
