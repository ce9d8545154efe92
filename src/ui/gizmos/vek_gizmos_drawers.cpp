/*
 * Draws simple editor markers: lines through or up from points, a path and a sphere. The base
 * class calls `OnGizmos`, where each drawer sets its colour before its first shape, since
 * `DebugDraw` takes the colour in a separate call. The `Describe` functions here start from the
 * base type's description and add the drawer's own fields.
 */
#include "ui/gizmos/vek_gizmos_drawers.h"

#include "engine/render/debug_draw.h"

namespace Vekora::Gizmos {
namespace {

namespace DebugDraw = Engine::DebugDraw;

constexpr Engine::Vector3 FarUp{0, 1000, 0};

}  // namespace

void ColoredDrawer::Describe(Engine::TypeOf<ColoredDrawer>& type) {
    type.Base<VekGizmosDrawerBase>().Field("color", &ColoredDrawer::color);
}

void VekBoxColliderBoundsCenterGizmos::Describe(Engine::TypeOf<VekBoxColliderBoundsCenterGizmos>& type) {
    type.Base<ColoredDrawer>().Field("boxCollider", &VekBoxColliderBoundsCenterGizmos::boxCollider);
}

void VekBoxColliderBoundsCenterGizmos::OnGizmos() {
    if (!boxCollider) return;
    const Engine::Vector3 center = GetTransform().TransformPoint(boxCollider->Center());
    DebugDraw::SetColor(Color());
    // The line reaches 1000 units both ways: a centre at height 5 gives one from -995 to 1005.
    DebugDraw::Line(center - FarUp, center + FarUp);
}

void VekLastPositionsLineGizmosDrawer::OnGizmos() {
    DebugDraw::SetColor(Color());
    // Starting at 1 gives each point a predecessor, so three points make two segments, and none or
    // one draws nothing.
    for (std::size_t i = 1; i < lastPositions.size(); ++i) DebugDraw::Line(lastPositions[i - 1], lastPositions[i]);
}

void VekLineDrawerOnPositionsGizmos::Describe(Engine::TypeOf<VekLineDrawerOnPositionsGizmos>& type) {
    type.Base<ColoredDrawer>().Field("positions", &VekLineDrawerOnPositionsGizmos::positions);
}

void VekLineDrawerOnPositionsGizmos::OnGizmos() {
    DebugDraw::SetColor(Color());
    for (const Engine::Vector3& position : positions) DebugDraw::Line(position, position + FarUp);
}

void VekSphereGizmosDrawer::Describe(Engine::TypeOf<VekSphereGizmosDrawer>& type) {
    type.Base<ColoredDrawer>()
        .Field("isWireframe", &VekSphereGizmosDrawer::isWireframe)
        .Field("center", &VekSphereGizmosDrawer::center)
        .Field("radius", &VekSphereGizmosDrawer::radius);
}

void VekSphereGizmosDrawer::OnGizmos() {
    // At the default radius of 0 it returns before `center` is refreshed, so `Center` then keeps
    // its old value.
    if (radius <= 0) return;
    center = GetTransform().Position();
    DebugDraw::SetColor(Color());
    DrawSphere(center, radius);
}

void VekSphereGizmosDrawer::DrawSphere(Engine::Vector3 sphereCenter, float sphereRadius) {
    (isWireframe ? DebugDraw::WireSphere : DebugDraw::Sphere)(sphereCenter, sphereRadius);
}

}  // namespace Vekora::Gizmos
