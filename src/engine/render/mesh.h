#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/maths/maths.h"

namespace Engine {

/// Triangles in a space of their own. A triangle is seen from the side on which its corners run clockwise. In a file
/// a mesh is a list of `parts` (docs/drawing.md).
class Mesh final : public DataAsset {
public:
    static void Describe(TypeOf<Mesh>& type);

    const std::vector<Vector3>& Vertices() const { return vertices; }
    /// Another number of vertices drops what was set for each of them, and a smaller one the triangles too.
    void SetVertices(std::vector<Vector3> value);

    /// Each of these has one entry for every vertex, or none. A mesh without normals is lit as if it faced up.
    const std::vector<Vector3>& Normals() const { return normals; }
    void SetNormals(std::vector<Vector3> value);
    const std::vector<Color>& Colors() const { return colors; }
    void SetColors(std::vector<Color> value);
    const std::vector<Vector2>& Uvs() const { return uvs; }
    void SetUvs(std::vector<Vector2> value);
    /// The bone in whose space a vertex is given; -1 is the space of the renderer.
    const std::vector<int>& Bones() const { return bones; }
    void SetBones(std::vector<int> value);

    /// Three vertex indexes for each triangle, of all sub-meshes in their order.
    const std::vector<int>& Triangles() const { return triangles; }
    /// Makes one sub-mesh. Set the vertices first: an index without a vertex, or half a triangle, is an error.
    void SetTriangles(std::vector<int> value);

    /// A sub-mesh is the run of `Triangles` that is drawn with the renderer's material of the same number.
    std::size_t SubMeshCount() const { return subMeshEnds.size(); }
    std::span<const int> SubMesh(std::size_t index) const;
    void SetSubMeshes(const std::vector<std::vector<int>>& value);

    /// Around all vertices; a point at the origin when there are none.
    const Bounds& GetBounds() const { return bounds; }
    /// Gives each vertex the mean direction of the triangles that use it, weighted by their areas.
    void RecalculateNormals();

    /// Changes with every change of the content.
    std::uint32_t Revision() const { return revision; }

private:
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> bones, triangles;
    std::vector<std::size_t> subMeshEnds;
    Bounds bounds{};
    std::uint32_t revision = 1;
};

}  // namespace Engine
