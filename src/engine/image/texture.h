#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/image/bitmap.h"
#include "engine/maths/maths.h"

namespace Engine {

/// Pixels that can be drawn. A ".png" resource is one. It is plain data and needs no window.
class Texture final : public DataAsset {
public:
    static Ref<Texture> Create(Bitmap bitmap);
    /// All white.
    static Ref<Texture> Create(int width, int height);

    int Width() const { return bitmap.Width(); }
    int Height() const { return bitmap.Height(); }
    Vector2 Size() const { return Vector2(Width(), Height()); }

    const Bitmap& GetBitmap() const { return bitmap; }
    void SetBitmap(Bitmap value) { Edit() = std::move(value); }
    /// Counts as a change. Do not keep the reference.
    Bitmap& Edit() {
        ++revision;
        patches.clear();
        return bitmap;
    }
    /// Like `Bitmap::Paste`, and remembers where.
    void Paste(const Bitmap& patch, int x, int y);

    /// Changes with the pixels, so that whoever keeps a copy of them can tell.
    std::uint32_t Revision() const { return revision; }
    struct Patch {
        int x, y, width, height;
    };
    /// Where such a copy is out of date; absent when that may be anywhere.
    std::optional<std::span<const Patch>> PatchesSince(std::uint32_t copiedRevision) const;

    /// Takes the size and the pixels of a PNG or JPEG file. When `Bitmap::Decode` throws, it stays as it was.
    void Load(std::string_view bytes, int largestSide = Bitmap::LargestSide) {
        SetBitmap(Bitmap::Decode(bytes, largestSide));
    }
    std::string EncodePng() const { return bitmap.EncodePng(); }

private:
    Bitmap bitmap;
    std::uint32_t revision = 1;
    std::vector<Patch> patches;  ///< One for each of the latest revisions.
};

}  // namespace Engine
