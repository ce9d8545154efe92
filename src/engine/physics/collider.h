#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/world/behaviour.h"

namespace Engine {

class Mesh;
class MeshFilter;
class RigidBody;

namespace Physics::Detail {
class Shape;
class Simulation;
class Solid;
}  // namespace Physics::Detail

/// Gives its object a shape that queries find and bodies bump into, while it is enabled and the object is active. It is
/// part of the nearest rigid body on its object or above; without one it is a fixed obstacle.
class Collider : public Behaviour {
public:
    static void Describe(TypeOf<Collider>& type);

    ~Collider() override;

    /// A zone stops nothing. When it and another collider begin to overlap in a fixed step, and either is part of a
    /// body, the objects of both get `OnZoneEnter`.
    void SetZone(bool value) { isZone = value; }

    int Layer() const { return GetSceneObject().Layer(); }
    /// The box around it along the world's axes, as its transform is now.
    Bounds WorldBounds() { return Placed().bounds; }

protected:
    Collider();

    /// For the setters of whatever `MakeShape` reads.
    void Reshape() { placement.shape.reset(); }

private:
    friend class Physics::Detail::Simulation;

    /// The shape as it stands in the world.
    struct Placement {
        std::shared_ptr<Physics::Detail::Shape> shape;
        Vector3 position;  ///< Of the shape's origin.
        Quaternion rotation;
        Vector3 scale;  ///< Built into the shape.
        Bounds bounds;
        std::uint32_t revision = 0;
    };

    /// The point of the object that the shape is built around.
    virtual Vector3 ShapeOrigin() const { return {}; }
    virtual std::shared_ptr<Physics::Detail::Shape> MakeShape(Vector3 scale) = 0;
    /// Whether something that the shape was made from has changed without a call of `Reshape`.
    virtual bool IsShapeOutdated() { return false; }

    void OnActivated() final;
    void OnDeactivated() final;
    const Placement& Placed();

    bool isZone = false;
    Placement placement;
    Ref<RigidBody> body;
    std::optional<std::uint32_t> bodyRevision;         ///< Of the transform when `body` was looked up.
    std::unique_ptr<Physics::Detail::Solid> obstacle;  ///< Only while it is one and something can collide.
    RosterPlace amongColliders;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeOf<BoxCollider>& type);

    /// Both in the object's own space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    Vector3 ShapeOrigin() const override { return center; }
    std::shared_ptr<Physics::Detail::Shape> MakeShape(Vector3 scale) override;

    Vector3 center;
    Vector3 size{1};
};

/// It stays round: the largest of the object's three scales counts.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeOf<SphereCollider>& type);

    /// Both in the object's own space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Vector3 ShapeOrigin() const override { return center; }
    std::shared_ptr<Physics::Detail::Shape> MakeShape(Vector3 scale) override;

    Vector3 center;
    float radius = 0.5f;
};

/// The surface of a mesh, solid from both sides and hollow within. Two of these pass through each other.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeOf<MeshCollider>& type);

    /// While none is set, that of the object's `MeshFilter`. Without triangles the collider is a point.
    Ref<Mesh> GetMesh();
    void SetMesh(const Ref<Mesh>& value) { mesh = value; }

private:
    std::shared_ptr<Physics::Detail::Shape> MakeShape(Vector3 scale) override;
    bool IsShapeOutdated() override;

    Ref<Mesh> mesh;
    Ref<MeshFilter> filter;
    Ref<Mesh> shapedMesh;
    std::uint32_t shapedRevision = 0;
};

}  // namespace Engine
