#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/image/texture.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {

/// The context's copies of assets. Each is made on first use, renewed when the asset's revision has changed, and
/// freed by the `Sweep` after the asset's destruction.
template <class Asset, class Copy>
class Uploads {
public:
    Copy& Of(const Asset& asset) {
        Entry& entry = entries[&asset];
        if (!entry.asset.IsAlive() || entry.revision != asset.Revision()) {
            entry.copy.Upload(asset);
            entry.asset = asset;
            entry.revision = asset.Revision();
        }
        return entry.copy;
    }

    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.asset.IsAlive(); });
    }

private:
    struct Entry {
        Lifetime asset;
        std::uint32_t revision = 0;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> entries;
};

class MeshCopy {
public:
    /// A few consecutive triangles that follow one bone: what is culled as a whole.
    struct Chunk {
        std::size_t firstIndex, indexCount;
        int bone;
        Bounds bounds;
    };

    MeshCopy();
    void Upload(const Mesh& mesh);

    Geometry geometry;
    std::vector<std::vector<Chunk>> subMeshes;
};

/// Its colours are premultiplied, so that filtering leaves no fringes.
class TextureCopy {
public:
    /// Only the patches, where it has an earlier state of the same texture.
    void Upload(const Texture& texture);
    void Upload(const Bitmap& bitmap);

    /// With its edges clamped.
    void Bind() const { glBindTexture(GL_TEXTURE_2D, object); }
    /// For a sampler that needs the smaller versions.
    void BindWithMipmaps();

private:
    TextureObject object;
    Lifetime original;
    std::uint32_t revision = 0;
    bool hasMipmaps = false;
};

using MeshUploads = Uploads<Mesh, MeshCopy>;
using TextureUploads = Uploads<Texture, TextureCopy>;

}  // namespace Engine::Gl
