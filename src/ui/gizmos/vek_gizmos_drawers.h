#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "ui/gizmos/vek_gizmos_drawer_base.h"

namespace Vekora::Gizmos {

/// A drawer that draws in one colour.
class ColoredDrawer : public VekGizmosDrawerBase {
public:
    static void Describe(Engine::TypeOf<ColoredDrawer>& type);

    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }

protected:
    explicit ColoredDrawer(Engine::Color color) : color(color) {}

private:
    Engine::Color color;
};

/// A long upright line through the centre of a box collider, taken as a point of the drawer's own space.
class VekBoxColliderBoundsCenterGizmos : public ColoredDrawer {
public:
    static void Describe(Engine::TypeOf<VekBoxColliderBoundsCenterGizmos>& type);

    VekBoxColliderBoundsCenterGizmos() : ColoredDrawer({1, 0, 0, 1}) {}

    Engine::Ref<Engine::BoxCollider> BoxCollider() const { return boxCollider; }
    void SetBoxCollider(const Engine::Ref<Engine::BoxCollider>& value) { boxCollider = value; }

    void OnGizmos() override;

private:
    Engine::Ref<Engine::BoxCollider> boxCollider;
};

/// A line through world positions that code has noted.
class VekLastPositionsLineGizmosDrawer : public ColoredDrawer {
public:
    VekLastPositionsLineGizmosDrawer() : ColoredDrawer({0, 0, 1, 1}) {}

    std::vector<Engine::Vector3>& LastPositions() { return lastPositions; }
    void SetLastPositions(std::vector<Engine::Vector3> value) { lastPositions = std::move(value); }

    void OnGizmos() override;

private:
    std::vector<Engine::Vector3> lastPositions;
};

/// A long line up from each of some world positions.
class VekLineDrawerOnPositionsGizmos : public ColoredDrawer {
public:
    static void Describe(Engine::TypeOf<VekLineDrawerOnPositionsGizmos>& type);

    VekLineDrawerOnPositionsGizmos() : ColoredDrawer({1, 0, 0, 1}) {}

    std::span<const Engine::Vector3> Positions() const { return positions; }
    void SetPositions(std::vector<Engine::Vector3> value) { positions = std::move(value); }

    void OnGizmos() override;

private:
    std::vector<Engine::Vector3> positions;
};

/// A sphere around its object, if it has a radius.
class VekSphereGizmosDrawer : public ColoredDrawer {
public:
    static void Describe(Engine::TypeOf<VekSphereGizmosDrawer>& type);

    VekSphereGizmosDrawer() : ColoredDrawer({0, 1, 0, 1}) {}

    bool IsWireframe() const { return isWireframe; }
    void SetIsWireframe(bool value) { isWireframe = value; }
    /// Each drawing sets it to the object's world position.
    Engine::Vector3 Center() const { return center; }
    void SetCenter(Engine::Vector3 value) { center = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    void OnGizmos() override;

protected:
    virtual void DrawSphere(Engine::Vector3 sphereCenter, float sphereRadius);

private:
    bool isWireframe = true;
    Engine::Vector3 center;
    float radius = 0;
};

}  // namespace Vekora::Gizmos
