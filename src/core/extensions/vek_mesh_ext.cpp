/*
 * Finds outermost vertices of a mesh with a linear scan along one axis; the bottom and left
 * results are derived from the top and right ones by a change of sign.
 */
#include "core/extensions/vek_mesh_ext.h"

#include "core/extensions/axis_edit.h"

namespace Vekora::Extensions::VekMeshExt {

using namespace Engine;

namespace {

Vector3 FarthestAlong(AxisEdit::Axis axis, const Mesh& mesh) {
    Vector3 farthest;
    farthest[axis] = -Infinity;
    for (const Vector3& vertex : mesh.Vertices()) {
        // The strict comparison keeps the earliest of several equal vertices.
        if (vertex[axis] > farthest[axis]) farthest = vertex;
    }
    return farthest;
}

}  // namespace

Vector3 GetTopVertex(const Mesh& mesh) { return FarthestAlong(AxisEdit::Y, mesh); }
Vector3 GetRightVertex(const Mesh& mesh) { return FarthestAlong(AxisEdit::X, mesh); }
// A top vertex of (2, 3, 1) gives (2, -3, 1).
Vector3 GetBottomVertex(const Mesh& mesh) { return GetTopVertex(mesh) * Vector3(1, -1, 1); }
Vector3 GetLeftVertex(const Mesh& mesh) { return GetRightVertex(mesh) * Vector3(-1, 1, 1); }

}  // namespace Vekora::Extensions::VekMeshExt
