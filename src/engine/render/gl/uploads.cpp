/*
 * Copies meshes and textures into GL objects in the form that the shaders expect. A mesh's
 * vertices are packed and its sub-meshes cut into chunks, each with one bone and its own bounds,
 * so that drawing can skip those out of view. Textures are premultiplied on the way; a changed one
 * is patched where its patches are known and uploaded whole otherwise. Mipmaps wait until a caller
 * binds with them.
 */
#include "engine/render/gl/uploads.h"

#include <utility>

#include <glm/packing.hpp>

namespace Engine::Gl {
namespace {

// Colour and normal take four bytes each instead of a float for each component. The `Declare`
// calls in `MeshCopy` describe this layout and have to change with it.
struct PackedVertex {
    Vector3 position;
    std::uint32_t color;
    Vector2 uv;
    std::uint32_t normal;
};

/// Small enough to fit closely, large enough that testing it costs far less than drawing it.
constexpr std::size_t IndexesPerChunk = 3 * 96;

// Returns just the part, its rows tightly packed as GL reads them. Adding 127 rounds to the
// nearest: 200 at alpha 128 is 25727 / 255, which gives 100. Premultiplied, the hidden colour of
// clear pixels cannot bleed into their neighbours when filtered.
std::vector<Pixel> Premultiplied(const Bitmap& bitmap, const Texture::Patch& part) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(part.width) * part.height);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const Pixel pixel = bitmap.At(part.x + x, part.y + y);
            if (pixel.a == 0) continue;
            const auto weighted = [pixel](unsigned value) {
                return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
            };
            pixels[y * part.width + x] = {weighted(pixel.r), weighted(pixel.g), weighted(pixel.b), pixel.a};
        }
    }
    return pixels;
}

}  // namespace

MeshCopy::MeshCopy() {
    geometry.Declare(PositionAttribute, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    geometry.Declare(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    geometry.Declare(UvAttribute, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    geometry.Declare(NormalAttribute, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normal));
}

void MeshCopy::Upload(const Mesh& mesh) {
    // A mesh may lack colours, uvs, normals or bones altogether. A list that is there has to reach
    // every vertex, as the index is not checked.
    const auto at = [](const auto& values, std::size_t i, auto fallback) {
        return values.empty() ? fallback : values[i];
    };
    std::vector<PackedVertex> vertices(mesh.Vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Color color = at(mesh.Colors(), i, Color());
        vertices[i] = {mesh.Vertices()[i], glm::packUnorm4x8({color.r, color.g, color.b, color.a}),
                       at(mesh.Uvs(), i, Vector2()), glm::packSnorm4x8({at(mesh.Normals(), i, WorldUp), 0})};
    }

    std::vector<GLuint> indexes;
    indexes.reserve(mesh.Triangles().size());
    subMeshes.assign(mesh.SubMeshCount(), {});
    for (std::size_t slot = 0; slot < subMeshes.size(); ++slot) {
        std::vector<Chunk>& chunks = subMeshes[slot];
        const std::span<const int> corners = mesh.SubMesh(slot);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector3 position = vertices[corners[i]].position;
            const int bone = at(mesh.Bones(), corners[i], -1);
            // A chunk starts at a triangle's first corner, whose bone counts for the whole
            // triangle. The limit of 288 is a multiple of 3, so 600 corners of one bone become
            // chunks of 288, 288 and 24. `i == 0` comes first because there is no last chunk to
            // look at yet.
            if (i % 3 == 0 && (i == 0 || chunks.back().bone != bone || chunks.back().indexCount == IndexesPerChunk)) {
                chunks.push_back({indexes.size(), 0, bone, {position, position}});
            }
            chunks.back().bounds.Include(position);
            ++chunks.back().indexCount;
            indexes.push_back(corners[i]);
        }
    }
    geometry.Upload(vertices, indexes, GL_STATIC_DRAW);
}

void TextureCopy::Upload(const Texture& texture) {
    // Patches apply only on top of the same texture's earlier contents, so they are asked for
    // before `original` and `revision` are overwritten.
    const auto patches = original == Lifetime(texture) ? texture.PatchesSince(revision) : std::nullopt;
    original = texture;
    revision = texture.Revision();
    if (!patches) return Upload(texture.GetBitmap());
    Bind();
    for (const Texture::Patch& patch : *patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        Premultiplied(texture.GetBitmap(), patch).data());
    }
    // The smaller levels were made from the old pixels.
    hasMipmaps = false;
}

void TextureCopy::Upload(const Bitmap& bitmap) {
    const std::vector<Pixel> pixels = Premultiplied(bitmap, {0, 0, bitmap.Width(), bitmap.Height()});
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // GL's default filter reads mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    hasMipmaps = false;
}

void TextureCopy::BindWithMipmaps() {
    Bind();
    // Made once after each upload, and not at all for textures that are bound plainly.
    if (!std::exchange(hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine::Gl
