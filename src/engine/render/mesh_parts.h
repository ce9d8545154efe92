#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace Engine {

enum class PartShape { Box, Sphere, Capsule, Cylinder, Cone, Wedge, Prism, Quad, Disc, Triangles, Mesh };
void Describe(TypeOf<PartShape>& type);

/// One piece of a mesh that is put together in a file. docs/drawing.md explains the fields.
struct MeshPart {
    static void Describe(TypeOf<MeshPart>& type);

    PartShape shape = PartShape::Box;
    Vector3 size{1};
    Vector3 position;
    Quaternion rotation = NoRotation;

    Color color;
    std::optional<Color> topColor;
    int material = 0;
    bool smooth = false;

    int repeat = 1;
    Vector3 step;
    int bone = -1;

    float bevel = 0;
    Vector2 taper{1};
    float topRadius = 1;
    int sides = 12;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Ref<Mesh> mesh;
    std::string note;
};

/// Replaces the content of `mesh`. A part that makes no sense is a `JsonError`.
void BuildMesh(Mesh& mesh, const std::vector<MeshPart>& parts);

}  // namespace Engine
