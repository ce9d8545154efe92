/*
 * Collects the debug shapes of the current frame and adds them to a draw list as triangles. `Add`
 * stores shapes and `Submit` sorts them by kind: lines and wire shapes become camera-facing
 * ribbons in one effect group, while solid ones become tinted mesh entries. Both compare the
 * stored frame number with the current one, so shapes from an earlier frame are not drawn again.
 */
#include "engine/render/debug_shapes.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/mesh_parts.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

using DebugDraw::Shape;

/// A ribbon that faces the camera and is a pixel and a half wide at any distance.
void AddLine(const View& view, DrawList& list, Vector3 from, Vector3 to, Color color) {
    // It is cut at the near plane: an end behind the camera would twist the ribbon.
    if (view.DepthOf(from) < view.DepthOf(to)) std::swap(from, to);
    const float farDepth = view.DepthOf(from), nearDepth = view.DepthOf(to);
    if (farDepth <= view.nearClip) return;
    // From depth 10 to -2 with the near plane at 1, the fraction is 9 / 12 = 0.75, which puts the
    // end at depth 1. The divisor can't be zero, as the two ends lie on different sides of the
    // plane.
    if (nearDepth < view.nearClip) to = Lerp(from, to, (farDepth - view.nearClip) / (farDepth - nearDepth));

    const Vector3 across = Normalized(cross(from - view.position, to - view.position));
    // At distance 1 a pixel is 2 * `spread.y` / height tall, and half of one and a half pixels is
    // 0.75 of that. `corner` multiplies by the depth to keep the width on the screen constant.
    const Vector3 halfWidth = across * (1.5f * view.spread.y / Screen::Size().y);
    const auto corner = [&](Vector3 end, float side) {
        return EffectVertex{end + halfWidth * (side * view.DepthOf(end)), {0.5f, 0.5f}, color};
    };
    list.AddQuad(corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1));
}

void AddWireCube(const View& view, DrawList& list, const Shape& cube) {
    const auto corner = [&cube](int bits) {
        return cube.position + (Vector3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * cube.size;
    };
    // The bits of a corner's number are its x, y and z sides. An edge is drawn only from the end
    // whose bit is clear, so each of the 12 comes once: corner 5 (x and z set) draws just the edge
    // to 7.
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            if (!(bits & axis)) AddLine(view, list, corner(bits), corner(bits | axis), cube.color);
        }
    }
}

void AddWireSphere(const View& view, DrawList& list, const Shape& sphere) {
    constexpr int steps = 40;
    const auto onCircle = [&sphere](int axis, int step) {
        const float angle = 2 * Pi * static_cast<float>(step) / steps;
        Vector3 point = sphere.position;
        point[axis] += std::cos(angle) * sphere.radius;
        point[(axis + 1) % 3] += std::sin(angle) * sphere.radius;
        return point;
    };
    // One circle in each of the planes xy, yz and zx. The last segment ends at step 40, a full
    // turn, which closes the circle.
    for (int axis = 0; axis < 3; ++axis) {
        for (int i = 0; i < steps; ++i) AddLine(view, list, onCircle(axis, i), onCircle(axis, i + 1), sphere.color);
    }
}

void AddSolid(const View& view, DrawList& list, const Shape& shape, const Ref<Mesh>& mesh, Vector3 size) {
    if (!mesh) return;
    const Matrix4 toWorld = scale(translate(Matrix4(1), shape.position) * mat4_cast(shape.rotation), size);
    const Bounds bounds = mesh->GetBounds().Transformed(toWorld);
    if (!view.Sees(bounds)) return;
    list.AddMesh(*mesh, {}, toWorld, bounds);
    // `AddMesh` takes no tint, so it is set on the entry that was just pushed.
    list.meshes.back().tint = shape.color;
}

const Ref<Mesh>& Made(Ref<Mesh>& mesh, const MeshPart& part) {
    // Built on first use and kept for later frames; once the mesh exists, `part` is ignored.
    if (!mesh) BuildMesh(*(mesh = CreateAsset<Mesh>()), {part});
    return mesh;
}

}  // namespace

void DebugShapes::Add(const Shape& shape) {
    // The first shape of a new frame throws out those of the frame before.
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) shapes.clear();
    shapes.push_back(shape);
}

void DebugShapes::Submit(const View& view, DrawList& list) {
    // Old shapes stay in the vector until the next `Add`, so without the frame check they would
    // linger on the screen.
    if (frame != Time::FrameCount() || shapes.empty()) return;
    // The group must be open before any line is added, because `AddTriangles` throws without one.
    list.BeginEffect({.renderQueue = std::numeric_limits<int>::max()}, view.position);
    for (const Shape& shape : shapes) {
        switch (shape.kind) {
            using enum DebugDraw::Kind;
            case Line: AddLine(view, list, shape.position, shape.end, shape.color); break;
            case WireCube: AddWireCube(view, list, shape); break;
            case WireSphere: AddWireSphere(view, list, shape); break;
            case Cube: AddSolid(view, list, shape, Made(cube, {}), shape.size); break;
            case Sphere:
                Made(sphere, {.shape = PartShape::Sphere, .smooth = true, .sides = 20});
                AddSolid(view, list, shape, sphere, Vector3(2 * shape.radius));
                break;
            case Mesh: AddSolid(view, list, shape, shape.mesh, shape.size); break;
        }
    }
}

}  // namespace Engine
