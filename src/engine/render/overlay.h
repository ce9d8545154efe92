#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/reactive/event.h"

namespace Engine {

class Texture;

struct OverlayVertex {
    Vector2 position;  ///< Pixels from the bottom left.
    Vector2 uv;        ///< From the bottom left of the texture.
    Color color;       ///< Premultiplied by its alpha. It is multiplied with the texture.
};

/// The flat triangles that are drawn over the scene in one frame, in the order they are added. It is plain data, and
/// none of its pointers outlasts the frame.
class Overlay {
public:
    /// Triangles that are drawn together.
    struct Batch {
        const Texture* texture;
        std::optional<Rect> clip;
        std::size_t firstIndex, indexCount;
    };

    /// Raised once for each frame that is drawn, and so never without a window. Its handlers fill the overlay.
    static Event<Overlay&>& Drawing();

    /// For the triangles that follow. A null texture is white; nothing shows outside `clip`. Naming the same again
    /// costs nothing, and every change starts a new batch.
    void Use(const Texture* texture, const std::optional<Rect>& clip = {});
    /// The corners in their order around it.
    void AddQuad(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c, const OverlayVertex& d);
    /// Three of `cornerIndexes` into `corners` make a triangle.
    void AddTriangles(std::span<const OverlayVertex> corners, std::span<const int> cornerIndexes);

    /// Keeps the memory.
    void Clear();

    std::vector<Batch> batches;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indexes;
};

}  // namespace Engine
