#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/maths/maths.h"

class btCollisionShape;

namespace Engine::Physics::Detail {

struct SurfaceHit {
    float distance;
    Vector3 normal;
};

/// The geometry of a collider, at its size in the world but neither moved nor turned. It never changes.
class Shape {
public:
    virtual ~Shape() = default;

    virtual Bounds BoundsWhenTurned(Quaternion rotation) const = 0;
    virtual std::optional<SurfaceHit> Cast(const Ray& ray, float maxDistance) = 0;
    virtual bool Touches(Vector3 center, float radius) = 0;
    virtual btCollisionShape& ForSolver() = 0;
};

std::shared_ptr<Shape> MakeBoxShape(Vector3 halfSize);
std::shared_ptr<Shape> MakeSphereShape(float radius);
/// Three indices to a triangle, each of which must be that of a vertex. There must be a triangle.
std::shared_ptr<Shape> MakeMeshShape(std::vector<Vector3> vertices, std::vector<int> indices);

/// The stretch of a ray's line that lies within a box, as distances along the ray.
struct Crossing {
    float entry, exit;
    int entryAxis;
};
/// Nothing when the box is off the first `maxDistance` of the ray.
std::optional<Crossing> Cross(const Bounds& box, const Ray& ray, float maxDistance);

bool Touches(const Bounds& box, Vector3 center, float radius);

}  // namespace Engine::Physics::Detail
