/*
 * Draws the overlay's batches over the screen with blending, in their given order. The constructor
 * describes the vertex layout once; `Draw` then uploads all vertices and indexes together, and
 * each batch picks its texture, its clip and its range of indexes.
 */
#include "engine/render/gl/overlay_pass.h"

namespace Engine::Gl {
namespace {

void ClipTo(const std::optional<Rect>& clip, Vector2 screenSize) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const auto nearestPixel = [screenSize](Vector2 point) {
        // Adding a half before truncating rounds to the nearest pixel: 10.6 becomes 11.1, then 11.
        point = clamp(point + 0.5f, Vector2(0), screenSize);
        return glm::ivec2(Truncate(point.x), Truncate(point.y));
    };
    // A clip wholly off the screen ends up with no size; `glScissor` rejects a negative one.
    const glm::ivec2 start = nearestPixel(clip->Min()), size = glm::max(nearestPixel(clip->Max()) - start, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(start.x, start.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass(Programs& programs, TextureUploads& textures) : programs(programs), textures(textures) {
    white.Upload(Bitmap(2, 2, {255, 255, 255, 255}));
    geometry.Declare(PositionAttribute, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    geometry.Declare(UvAttribute, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    geometry.Declare(ColorAttribute, 4, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::Draw(const Overlay& overlay, Vector2 screenSize) {
    if (overlay.indexes.empty()) return;
    const Program& program = programs.Get(Flat);
    program.Use();
    // Takes pixels to clip space: x = 0 goes to -1 and x = `screenSize.x` to 1.
    program.Set(Uniform::ToClip,
                Matrix4({2 / screenSize.x, 0, 0, 0}, {0, 2 / screenSize.y, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1}));
    geometry.Upload(overlay.vertices, overlay.indexes, GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    for (const Overlay::Batch& batch : overlay.batches) {
        (batch.texture ? textures.Of(*batch.texture) : white).Bind();
        ClipTo(batch.clip, screenSize);
        Geometry::Draw(batch.firstIndex, batch.indexCount);
    }
    // A scissor left on would also cut later drawing and clearing.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Gl
