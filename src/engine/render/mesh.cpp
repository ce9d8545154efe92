/*
 * Keeps a mesh's vertices, their optional per-vertex lists and its triangles consistent with each
 * other. Vertices come first, since the other setters check their input against the vertex count.
 * Sub-meshes share one index list and are told apart by where each ends. Every setter raises the
 * revision, by which copies of the mesh notice that they are out of date.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/mesh_parts.h"

namespace Engine {
namespace {

void CheckTriangles(std::span<const int> indexes, std::size_t vertexCount) {
    if (indexes.size() % 3 != 0) throw std::invalid_argument("The indexes of a mesh come in threes");
    for (const int index : indexes) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
            throw std::out_of_range(fmt::format("There is no vertex {} in a mesh of {}", index, vertexCount));
        }
    }
}

// An empty list passes, and means that the mesh has no such values.
template <class T>
std::vector<T> OnePerVertex(std::vector<T> values, std::size_t vertexCount) {
    if (!values.empty() && values.size() != vertexCount) {
        throw std::invalid_argument(fmt::format("{} values do not fit {} vertices", values.size(), vertexCount));
    }
    return values;
}

}  // namespace

void Mesh::Describe(TypeOf<Mesh>& type) {
    // Only what the parts add up to is kept.
    type.Property("parts", [](const Mesh&) { return std::vector<MeshPart>(); }, &BuildMesh);
}

void Mesh::SetVertices(std::vector<Vector3> value) {
    if (value.size() != vertices.size()) {
        normals.clear();
        colors.clear();
        uvs.clear();
        bones.clear();
        // Fewer vertices could leave indexes that point past the end; with more, the old indexes
        // still hold.
        if (value.size() < vertices.size()) SetSubMeshes({});
    }
    vertices = std::move(value);
    // Starts at a vertex, so that the origin is not included by accident.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0], vertices[0]};
    for (const Vector3& vertex : vertices) bounds.Include(vertex);
    ++revision;
}

void Mesh::SetNormals(std::vector<Vector3> value) {
    normals = OnePerVertex(std::move(value), vertices.size());
    ++revision;
}

void Mesh::SetColors(std::vector<Color> value) {
    colors = OnePerVertex(std::move(value), vertices.size());
    ++revision;
}

void Mesh::SetUvs(std::vector<Vector2> value) {
    uvs = OnePerVertex(std::move(value), vertices.size());
    ++revision;
}

void Mesh::SetBones(std::vector<int> value) {
    bones = OnePerVertex(std::move(value), vertices.size());
    ++revision;
}

void Mesh::SetTriangles(std::vector<int> value) {
    // Checked before anything is stored, so a bad list leaves the mesh as it was.
    CheckTriangles(value, vertices.size());
    triangles = std::move(value);
    subMeshEnds = {triangles.size()};
    ++revision;
}

std::span<const int> Mesh::SubMesh(std::size_t index) const {
    // With ends {6, 15}, sub-mesh 1 starts at 6 and has 9 indexes. `at` throws for an index that
    // is too high.
    const std::size_t end = subMeshEnds.at(index), start = index == 0 ? 0 : subMeshEnds[index - 1];
    return std::span(triangles).subspan(start, end - start);
}

void Mesh::SetSubMeshes(const std::vector<std::vector<int>>& value) {
    // All lists are checked before the old triangles are cleared.
    for (const std::vector<int>& indexes : value) CheckTriangles(indexes, vertices.size());
    triangles.clear();
    subMeshEnds.clear();
    for (const std::vector<int>& indexes : value) {
        triangles.insert(triangles.end(), indexes.begin(), indexes.end());
        subMeshEnds.push_back(triangles.size());
    }
    ++revision;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The cross product is twice as long as the triangle's area, which does the weighting:
        // legs of 2 and 3 at a right angle add a length of 6.
        const Vector3 weighted = cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c}) normals[corner] += weighted;
    }
    // A vertex without triangles, or whose triangles cancel out, has a sum of 0, which cannot be
    // normalized.
    for (Vector3& normal : normals) normal = SquaredLength(normal) > 0 ? normalize(normal) : WorldUp;
    ++revision;
}

}  // namespace Engine
