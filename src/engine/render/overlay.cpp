/*
 * Gathers triangles into shared vertex and index arrays, cut into batches by texture and clip.
 * `Use` opens a batch at the current end of the indexes, and adding triangles lengthens the last
 * one.
 */
#include "engine/render/overlay.h"

#include <array>

#include "engine/object/per_run.h"

namespace Engine {

Event<Overlay&>& Overlay::Drawing() {
    static PerRun<Event<Overlay&>> drawing;
    return *drawing;
}

void Overlay::Use(const Texture* texture, const std::optional<Rect>& clip) {
    // A batch without triangles goes first, so returning to the texture and clip before it
    // continues their batch.
    if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, indexes.size(), 0});
    }
}

void Overlay::AddQuad(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c, const OverlayVertex& d) {
    AddTriangles(std::array{a, b, c, d}, std::array{0, 1, 2, 0, 2, 3});
}

void Overlay::AddTriangles(std::span<const OverlayVertex> corners, std::span<const int> cornerIndexes) {
    if (batches.empty()) Use(nullptr);
    // Indexes count from 0 within a call: after 4 earlier vertices, 0, 1, 2 become 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const int index : cornerIndexes) indexes.push_back(first + index);
    batches.back().indexCount += cornerIndexes.size();
}

void Overlay::Clear() {
    batches.clear();
    vertices.clear();
    indexes.clear();
}

}  // namespace Engine
