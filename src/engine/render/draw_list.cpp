/*
 * Gathers a frame's meshes and effect triangles in flat shared arrays, with entries that refer to
 * their part by start and count. `BeginEffect` opens a group, and the triangles added after it
 * count towards that latest group. Entries hold indexes rather than pointers into these arrays, so
 * growth doesn't upset them.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <stdexcept>

namespace Engine {

void Describe(TypeOf<Blend>& type) { type.Value("Alpha", Blend::Alpha).Value("Additive", Blend::Additive); }

void DrawList::AddMesh(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& localToWorld,
                       const Bounds& bounds, std::span<const Matrix4> pose) {
    // `bones.size()` is read before the pose is appended, so it is the index of its first matrix.
    // The pose is copied, but the mesh and the materials are only referred to.
    meshes.push_back({&mesh, materials, localToWorld, bounds, bones.size(), pose.size()});
    bones.insert(bones.end(), pose.begin(), pose.end());
}

void DrawList::BeginEffect(const EffectLook& look, Vector3 center) {
    effects.push_back({look, center, effectVertices.size(), effectIndexes.size(), 0});
}

void DrawList::AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d) {
    AddTriangles(std::array{a, b, c, d}, std::array{0, 1, 2, 0, 2, 3});
}

void DrawList::AddStrip(std::span<const EffectVertex> corners) {
    // Without indexes this only checks for a group and stores the corners.
    AddTriangles(corners, {});
    const auto end = static_cast<std::uint32_t>(effectVertices.size());
    // Each corner with two after it starts a triangle: four corners give 0 1 2 and 1 2 3, and
    // fewer than three give none.
    for (auto first = static_cast<std::uint32_t>(end - corners.size()); first + 2 < end; ++first) {
        effectIndexes.insert(effectIndexes.end(), {first, first + 1, first + 2});
        effects.back().indexCount += 3;
    }
}

void DrawList::AddTriangles(std::span<const EffectVertex> corners, std::span<const int> indexes) {
    if (effects.empty()) throw std::logic_error("Triangles were added before BeginEffect");
    const auto first = static_cast<std::uint32_t>(effectVertices.size());
    effectVertices.insert(effectVertices.end(), corners.begin(), corners.end());
    // Indexes count from the caller's first corner: with 8 vertices already stored, 2 becomes 10.
    for (const int index : indexes) effectIndexes.push_back(first + index);
    effects.back().indexCount += indexes.size();
}

void DrawList::Clear() {
    meshes.clear();
    bones.clear();
    effects.clear();
    effectVertices.clear();
    effectIndexes.clear();
    lights.clear();
}

}  // namespace Engine
