/*
 * Builds a mesh from a list of parts. `BuildMesh` passes each part to `Append`, which gets a piece
 * from `FromShape` or `FromMesh`, then mirrors, turns, moves and repeats it into one shared
 * `Geometry`. The piece already has its size and tint, but not the signs of the size, the part's
 * bone or its material slot; these are applied while appending. The mesh itself is touched only
 * after all parts have succeeded, so a part that throws leaves its old content in place.
 */
#include "engine/render/mesh_parts.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "engine/render/part_faces.h"

namespace Engine {
namespace {

constexpr std::size_t MaxIndexes = 3'000'000;
constexpr int MaxMaterials = 16;

/// The content of a mesh while it is put together.
struct Geometry {
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> bones;
    std::vector<std::vector<int>> subMeshes;
    std::size_t indexCount = 0;
};

// Height 0 gives the part's colour and 1 its top colour. Without a top colour both ends are the
// same.
Color Tint(const MeshPart& part, float height) { return Lerp(part.color, part.topColor.value_or(part.color), height); }

// Works in two passes: the first sums the normals of curved faces that meet at a point, the second
// makes the vertices and triangles. Corners count as the same point only when their coordinates
// are exactly equal.
Geometry FromShape(const MeshPart& part) {
    const std::vector<Detail::Face> faces = Detail::FacesOf(part);
    const auto place = [](Vector3 point) { return std::array{point.x, point.y, point.z}; };
    std::map<std::array<float, 3>, Vector3> blended;
    for (const Detail::Face& face : faces) {
        if (!part.smooth || !face.isCurved) continue;
        for (const Detail::Corner& corner : face.corners) blended[place(corner.position)] += face.AreaNormal();
    }

    Geometry shape{.subMeshes = {{}}};
    // Position, normal and uv of each vertex made so far, with its index. Corners that agree in
    // all eight numbers share a vertex; a sharp edge keeps separate ones because the normals
    // differ.
    std::map<std::array<float, 8>, int> known;
    std::vector<int> around;
    for (const Detail::Face& face : faces) {
        const Vector3 own = normalize(face.AreaNormal());
        around.clear();
        for (const auto& [position, uv, height] : face.corners) {
            // At the tip of a cone the neighbours' mean says nothing about the side, and may be nothing at all.
            const Vector3 sum = part.smooth && face.isCurved ? blended[place(position)] : own;
            // Takes the blended normal only within about 72 degrees of the face's own, whose
            // cosine is 0.3. A sum of 0 fails the test as well, so it is never normalized.
            const Vector3 normal = dot(sum, own) > 0.3f * length(sum) ? normalize(sum) : own;
            // The size is read before the insertion, so a new entry gets the index of the vertex
            // that is pushed below.
            const auto [entry, isNew] =
                known.try_emplace({position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x, uv.y},
                                  static_cast<int>(known.size()));
            around.push_back(entry->second);
            if (!isNew) continue;
            shape.vertices.push_back(position);
            shape.normals.push_back(normal);
            shape.colors.push_back(Tint(part, height));
            shape.uvs.push_back(uv);
        }
        std::vector<int>& triangles = shape.subMeshes[0];
        // A fan around the first corner: corners 0, 1, 2, 3 become the triangles 0 1 2 and 0 2 3.
        for (std::size_t i = 2; i < around.size(); ++i) {
            triangles.insert(triangles.end(), {around[0], around[i - 1], around[i]});
        }
    }
    shape.bones.assign(shape.vertices.size(), -1);
    shape.indexCount = shape.subMeshes[0].size();
    return shape;
}

Geometry FromMesh(const MeshPart& part) {
    if (!part.mesh || part.mesh->Triangles().empty()) throw JsonError("the mesh is missing, empty or a part of itself");
    const Mesh& mesh = *part.mesh;
    Geometry copy{mesh.Vertices(),        mesh.Normals(), mesh.Colors(), mesh.Uvs(), mesh.Bones(), {},
                  mesh.Triangles().size()};
    const std::size_t count = copy.vertices.size();
    // A mesh has either no entry or one for each vertex, so these calls fill in whole missing
    // lists and leave the others alone.
    copy.normals.resize(count, WorldUp);
    copy.colors.resize(count);
    copy.uvs.resize(count);
    copy.bones.resize(count, -1);
    for (std::size_t i = 0; i < mesh.SubMeshCount(); ++i) {
        copy.subMeshes.emplace_back(mesh.SubMesh(i).begin(), mesh.SubMesh(i).end());
    }

    // Signs are dropped here, as `Append` does the mirroring. The minimum keeps the division of
    // the normals below finite.
    const Vector3 scale = glm::max(abs(part.size), Vector3(1e-4f));
    const Bounds& bounds = mesh.GetBounds();
    for (std::size_t i = 0; i < count; ++i) {
        const Color own = copy.colors[i];
        // The height is a share of the mesh's own, so it must be taken before the vertex is
        // scaled. With bounds from 1 to 3, a vertex at 2.5 gets 0.75. A flat mesh gets 0, the
        // lower colour.
        const Color tint = Tint(part, (copy.vertices[i].y - bounds.min.y) / std::max(bounds.Size().y, 1e-4f));
        copy.colors[i] = {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
        copy.vertices[i] *= scale;
        // Normals are divided where vertices are multiplied, to stay upright on the surface.
        // Stretched by 2 along x, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        copy.normals[i] = Normalized(copy.normals[i] / scale);
    }
    return copy;
}

void Append(Geometry& whole, const MeshPart& part) {
    const Geometry piece = part.mesh || part.shape == PartShape::Mesh ? FromMesh(part) : FromShape(part);
    // The sign is tested first, because the sum is unsigned. Material 14 with a piece of 3
    // sub-meshes needs 17 slots and is refused.
    if (part.material < 0 || part.material + piece.subMeshes.size() > MaxMaterials) {
        throw JsonError(fmt::format("\"material\" goes from 0 to {}", MaxMaterials - 1));
    }
    if (part.repeat < 1) throw JsonError("\"repeat\" is at least 1");
    // Counted before any copy is made, so a huge `repeat` fails early: 36 indexes repeated 100000
    // times are 3600000, above the limit. Each copy counts as at least 1, even if the piece is
    // empty.
    whole.indexCount += std::max({piece.indexCount, piece.vertices.size(), std::size_t{1}}) * part.repeat;
    if (whole.indexCount > MaxIndexes) throw JsonError(fmt::format("a mesh has at most {} triangles", MaxIndexes / 3));
    whole.subMeshes.resize(std::max(whole.subMeshes.size(), part.material + piece.subMeshes.size()));

    const Vector3 mirror = glm::mix(Vector3(1), Vector3(-1), lessThan(part.size, Vector3(0)));
    // Mirroring along one or three axes reverses the corners' order, and along two it does not.
    // When reversed, the second and third index are swapped below, so 0 1 2 becomes 0 2 1 and the
    // triangle still faces outwards.
    const bool isInsideOut = mirror.x * mirror.y * mirror.z < 0;
    const glm::mat3 turn = mat3_cast(part.rotation);
    for (int copy = 0; copy < part.repeat; ++copy) {
        // The piece's indexes start at 0, so each copy shifts its own by the vertices already
        // there.
        const int first = static_cast<int>(whole.vertices.size());
        // The step is not turned by the part's rotation. From (1, 0, 0) with step (0, 2, 0), copy
        // 3 lies at (1, 6, 0).
        const Vector3 offset = part.position + part.step * static_cast<float>(copy);
        for (const Vector3& vertex : piece.vertices) whole.vertices.push_back(turn * (vertex * mirror) + offset);
        for (const Vector3& normal : piece.normals) whole.normals.push_back(turn * (normal * mirror));
        whole.colors.insert(whole.colors.end(), piece.colors.begin(), piece.colors.end());
        whole.uvs.insert(whole.uvs.end(), piece.uvs.begin(), piece.uvs.end());
        // The part's bone replaces those of the piece; a negative one keeps them.
        for (const int bone : piece.bones) whole.bones.push_back(part.bone >= 0 ? part.bone : bone);

        for (std::size_t slot = 0; slot < piece.subMeshes.size(); ++slot) {
            const std::vector<int>& from = piece.subMeshes[slot];
            std::vector<int>& to = whole.subMeshes[part.material + slot];
            for (std::size_t i = 0; i < from.size(); i += 3) {
                to.insert(to.end(),
                          {first + from[i], first + from[i + 1 + isInsideOut], first + from[i + 2 - isInsideOut]});
            }
        }
    }
}

}  // namespace

void Describe(TypeOf<PartShape>& type) {
    using enum PartShape;
    type.Value("Box", Box).Value("Sphere", Sphere).Value("Capsule", Capsule).Value("Cylinder", Cylinder);
    type.Value("Cone", Cone).Value("Wedge", Wedge).Value("Prism", Prism).Value("Quad", Quad).Value("Disc", Disc);
    type.Value("Triangles", Triangles).Value("Mesh", PartShape::Mesh);
}

void MeshPart::Describe(TypeOf<MeshPart>& type) {
    type.Field("shape", &MeshPart::shape)
        .Field("size", &MeshPart::size)
        .Field("position", &MeshPart::position)
        .Field("rotation", &MeshPart::rotation)
        .Field("color", &MeshPart::color)
        .Field("topColor", &MeshPart::topColor)
        .Field("material", &MeshPart::material)
        .Field("smooth", &MeshPart::smooth)
        .Field("repeat", &MeshPart::repeat)
        .Field("step", &MeshPart::step)
        .Field("bone", &MeshPart::bone)
        .Field("bevel", &MeshPart::bevel)
        .Field("taper", &MeshPart::taper)
        .Field("topRadius", &MeshPart::topRadius)
        .Field("sides", &MeshPart::sides)
        .Field("vertices", &MeshPart::vertices)
        .Field("triangles", &MeshPart::triangles)
        .Field("mesh", &MeshPart::mesh)
        .Field("note", &MeshPart::note);
}

void BuildMesh(Mesh& mesh, const std::vector<MeshPart>& parts) {
    Geometry whole;
    for (std::size_t i = 0; i < parts.size(); ++i) JsonError::Within(i, [&] { Append(whole, parts[i]); });
    // Vertices go first: the later setters check against their number, and a changed number clears
    // what was set before. An empty list of parts empties the mesh.
    mesh.SetVertices(std::move(whole.vertices));
    mesh.SetNormals(std::move(whole.normals));
    mesh.SetColors(std::move(whole.colors));
    mesh.SetUvs(std::move(whole.uvs));
    mesh.SetBones(std::move(whole.bones));
    mesh.SetSubMeshes(whole.subMeshes);
}

}  // namespace Engine
