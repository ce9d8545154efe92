#pragma once

#include <functional>

#include "engine/maths/maths.h"
#include "engine/object/ref.h"

namespace Engine {
class Mesh;
}

/// Shapes in world space that show for one frame, for the editor hooks.
namespace Engine::DebugDraw {

/// For the shapes that follow. It starts as white.
void SetColor(Color color);

void Line(Vector3 from, Vector3 to);
void WireSphere(Vector3 center, float radius);
void Sphere(Vector3 center, float radius);
void WireCube(Vector3 center, Vector3 size);
void Cube(Vector3 center, Vector3 size);
void SolidMesh(const Ref<Mesh>& mesh, Vector3 position, Quaternion rotation, Vector3 scale);

enum class Kind { Line, WireSphere, Sphere, WireCube, Cube, Mesh };

/// One of the calls above.
struct Shape {
    Kind kind;
    Color color;
    Vector3 position;  ///< The centre, or the start of a line.
    Vector3 end{};     ///< Of a line.
    float radius = 0;  ///< Of a sphere.
    Vector3 size{};    ///< Of a cube; the scale of a mesh.
    Quaternion rotation = NoRotation;
    Ref<Mesh> mesh{};
};

/// Where the shapes go for the rest of the run: to the screen, or to a test. Without a sink they are dropped.
void SetSink(std::function<void(const Shape&)> sink);

}  // namespace Engine::DebugDraw
