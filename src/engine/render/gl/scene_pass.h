#pragma once

#include <vector>

#include "engine/render/gl/programs.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/lighting.h"

namespace Engine::Gl {

/// Clears the bound framebuffer and draws a `DrawList`: what is solid from near to far, the sky where nothing was
/// drawn, then what is blended from far to near.
class ScenePass {
public:
    ScenePass(Programs& programs, TextureUploads& textures);

    void Draw(const DrawList& list, const View& view, const Lighting& lighting);

private:
    /// A sub-mesh or an effect, in the order of drawing.
    struct Item {
        int queue;
        float distance;  ///< Negated where the far ones come first.
        std::size_t entry;
        std::size_t subMesh;
        bool isEffect;

        auto operator<=>(const Item&) const = default;
    };

    /// The arguments of `Draw`, and what follows from them.
    struct Frame {
        const DrawList& list;
        const View& view;
        const Lighting& lighting;
        Matrix4 toClip;
    };

    void Sort(const Frame& frame);
    void UploadEffects(const DrawList& list);
    void DrawItems(const Frame& frame, std::span<const Item> run);
    void DrawSubMesh(const Frame& frame, const DrawList::MeshEntry& entry, std::size_t subMesh);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
    const Program& UseSurface(const Frame& frame, const DrawList::MeshEntry& entry, const Material* material);
    void DrawEffects(const Frame& frame, const EffectLook& look, std::size_t indexCount);
    void DrawSky(const Frame& frame);
    const Program& Use(const Frame& frame, unsigned variant);

    Programs& programs;
    TextureUploads& textures;
    MeshUploads meshes;
    TextureCopy softDot;
    Sampler repeating;
    VertexArray noVertices;
    Geometry effects;

    std::vector<Item> items;
    std::vector<GLuint> effectIndexes;  ///< In the order of `items`.
    std::size_t nextEffectIndex = 0;
    const Program* inUse = nullptr;
    const std::size_t flushInterval;  ///< In indexes, like the next.
    std::size_t unflushed = 0;
};

}  // namespace Engine::Gl
