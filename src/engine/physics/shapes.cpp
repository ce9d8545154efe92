/*
 * Answers, for boxes, spheres and triangle meshes, how far they extend when turned, where a ray
 * meets them and whether a sphere touches them, and supplies the Bullet shape for the solver. Rays
 * and points must already be in the shape's own space, and ray directions must have length 1 for
 * the distances to hold. Boxes and spheres are worked out directly; a mesh first tests its bounds
 * for a ray and then lets Bullet search its triangles.
 */
#include "engine/physics/shapes.h"

#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_maths.h"

namespace Engine::Physics::Detail {
namespace {

// Boxes and spheres answer queries in closed form, which is exact where the library's general search only comes close.

class BoxShape final : public Shape {
public:
    explicit BoxShape(Vector3 halfSize) : box{-halfSize, halfSize}, solid(ToBullet(halfSize)) {}

    Bounds BoundsWhenTurned(Quaternion rotation) const override { return box.Transformed(mat4_cast(rotation)); }

    std::optional<SurfaceHit> Cast(const Ray& ray, float maxDistance) override {
        const std::optional<Crossing> crossing = Cross(box, ray, maxDistance);
        // A negative entry means that the ray starts inside. Cross has already ruled out a box
        // that lies behind the ray or too far along it.
        if (!crossing || crossing->entry < 0) return {};
        Vector3 normal;
        // The normal looks back against the ray: one that travels towards +x enters by the face at
        // min x, whose normal is -1 on that axis.
        normal[crossing->entryAxis] = ray.direction[crossing->entryAxis] > 0 ? -1 : 1;
        return SurfaceHit{crossing->entry, normal};
    }

    bool Touches(Vector3 center, float radius) override { return Detail::Touches(box, center, radius); }
    btCollisionShape& ForSolver() override { return solid; }

private:
    Bounds box;
    btBoxShape solid;
};

class SphereShape final : public Shape {
public:
    explicit SphereShape(float radius) : ownRadius(radius), solid(radius) {}

    Bounds BoundsWhenTurned(Quaternion) const override { return {Vector3(-ownRadius), Vector3(ownRadius)}; }

    std::optional<SurfaceHit> Cast(const Ray& ray, float maxDistance) override {
        // For a radius of 1, an origin at z -5 and a direction of +z, the nearest approach is at
        // 5, half the chord is 1, and the ray enters at 4 with a normal of -z.
        const float toNearest = -dot(ray.origin, ray.direction);
        const float halfChordSquared = ownRadius * ownRadius - SquaredLength(ray.PointAt(toNearest));
        if (halfChordSquared < 0) return {};
        const float entry = toNearest - std::sqrt(halfChordSquared);
        // The entry is negative both for a sphere behind the ray and for one that the ray starts
        // in.
        if (entry < 0 || entry > maxDistance) return {};
        return SurfaceHit{entry, Normalized(ray.PointAt(entry))};
    }

    bool Touches(Vector3 center, float radius) override { return length(center) <= ownRadius + radius; }
    btCollisionShape& ForSolver() override { return solid; }

private:
    float ownRadius;
    btSphereShape solid;
};

class NearestTriangle final : public btTriangleRaycastCallback {
public:
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        // Bullet takes the returned fraction as its new limit and reports only nearer triangles
        // from then on, so the normal kept last is that of the nearest hit.
        return fraction;
    }

    std::optional<Vector3> normal;
};

class AnyTriangleInSphere final : public btTriangleCallback {
public:
    AnyTriangleInSphere(Vector3 center, float radius) : center(ToBullet(center)), sphere(radius) {}

    void processTriangle(btVector3* corners, int, int) override {
        constexpr btScalar slack = 1e-6;  // Lets a sphere without a radius touch the surface that it lies on.
        // Bullet cannot be told to stop, so the triangles after the first hit are passed over
        // here.
        if (isFound) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        btVector3 point, normal;
        btScalar depth = 0, time = 0;
        isFound = SphereTriangleDetector(&sphere, &triangle, slack).collide(center, point, normal, depth, time, slack);
    }

    bool isFound = false;

private:
    btVector3 center;
    btSphereShape sphere;
};

class MeshShape final : public Shape {
public:
    // The bounds grow from the first vertex, so there must be one. They read the member, which
    // therefore has to stay declared before `box`.
    MeshShape(std::vector<Vector3> points, std::vector<int> corners)
        : vertices(std::move(points)), indices(std::move(corners)), box{vertices.front(), vertices.front()} {
        for (const Vector3& vertex : vertices) box.Include(vertex);
    }

    Bounds BoundsWhenTurned(Quaternion rotation) const override { return box.Transformed(mat4_cast(rotation)); }

    std::optional<SurfaceHit> Cast(const Ray& ray, float maxDistance) override {
        const std::optional<Crossing> crossing = Cross(box, ray, maxDistance);
        // Unlike with a box, a ray that starts within the bounds goes on, since a triangle may
        // still lie ahead of it.
        if (!crossing) return {};
        // The segment ends well past the last triangle, which may lie in the very face of the box.
        const double reach = crossing->exit + 1.0;
        const btVector3 from = ToBullet(ray.origin), to = from + ToBullet(ray.direction) * reach;
        NearestTriangle nearest(from, to);
        ForSolver().performRaycast(&nearest, from, to);
        // The fraction covers the whole segment: with an exit at 9 the reach is 10, and a fraction
        // of 0.4 is a distance of 4. The segment may run beyond maxDistance, hence the check that
        // follows.
        const auto distance = static_cast<float>(nearest.m_hitFraction * reach);
        if (!nearest.normal || distance > maxDistance) return {};
        return SurfaceHit{distance, *nearest.normal};
    }

    // A mesh counts as a surface here: a sphere that floats inside a closed one, clear of its
    // triangles, does not touch it.
    bool Touches(Vector3 center, float radius) override {
        AnyTriangleInSphere search(center, radius);
        ForSolver().processAllTriangles(&search, ToBullet(center - radius), ToBullet(center + radius));
        return search.isFound;
    }

    /// The search tree is built when something first comes near.
    btBvhTriangleMeshShape& ForSolver() override {
        if (solid) return *solid;
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        // Bullet keeps these pointers instead of copying the data, so both vectors must stay as
        // they are for as long as the tree exists.
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(vertices.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        mesh.m_vertexStride = sizeof(Vector3);
        // Named outright because Bullet's default follows the precision it was built with, while
        // these vertices are floats.
        mesh.m_vertexType = PHY_FLOAT;
        triangles.addIndexedMesh(mesh);
        return solid.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
    }

private:
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    Bounds box;
    btTriangleIndexVertexArray triangles;
    // Declared last so that it is destroyed first: it refers to `triangles`, which in turn points
    // into the vectors.
    std::optional<btBvhTriangleMeshShape> solid;
};

}  // namespace

std::shared_ptr<Shape> MakeBoxShape(Vector3 halfSize) { return std::make_shared<BoxShape>(halfSize); }
std::shared_ptr<Shape> MakeSphereShape(float radius) { return std::make_shared<SphereShape>(radius); }
std::shared_ptr<Shape> MakeMeshShape(std::vector<Vector3> vertices, std::vector<int> indices) {
    return std::make_shared<MeshShape>(std::move(vertices), std::move(indices));
}

// Narrows the ray's line axis by axis to the latest entry and the earliest exit. For a box from 2
// to 4 in x and -1 to 1 in y and z, a ray from the origin along +x gets entry 2, exit 4 and entry
// axis 0. The entry is negative when the ray starts inside.
std::optional<Crossing> Cross(const Bounds& box, const Ray& ray, float maxDistance) {
    Crossing crossing{-Infinity, Infinity, 0};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis], toMax = box.max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        // A ray parallel to these two faces is between them all along or not at all, and dividing
        // by its pace would give infinity or NaN.
        if (pace == 0) {
            if (toMin > 0 || toMax < 0) return {};
            continue;
        }
        // The sign of the pace decides which face comes first: a ray heading towards -x reaches
        // the max side before the min side.
        if (const float entry = (pace > 0 ? toMin : toMax) / pace; entry > crossing.entry) {
            crossing.entry = entry;
            crossing.entryAxis = axis;
        }
        // When the quotient is NaN, std::min keeps its first argument, so with NaN on each axis
        // the exit stays infinite for the check at the end.
        crossing.exit = std::min(crossing.exit, (pace > 0 ? toMax : toMin) / pace);
    }
    // An exit that is still infinite means that the ray or the box is not made of numbers.
    const bool isMet = crossing.entry <= std::min(crossing.exit, maxDistance) && crossing.exit >= 0;
    return isMet && crossing.exit < Infinity ? std::optional(crossing) : std::nullopt;
}

bool Touches(const Bounds& box, Vector3 center, float radius) {
    // Clamping gives the point of the box nearest to the centre: for a box that ends at x 1, a
    // centre at x 3 is 2 away. A centre inside is its own nearest point, at distance 0.
    return distance(center, clamp(center, box.min, box.max)) <= radius;
}

}  // namespace Engine::Physics::Detail
