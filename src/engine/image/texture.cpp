/*
 * Counts the changes to a bitmap, so that a copy kept elsewhere can be updated in parts. `Paste`
 * adds a revision and a patch together, while `Edit` empties the list, as its change may be
 * anywhere.
 */
#include "engine/image/texture.h"

namespace Engine {

Ref<Texture> Texture::Create(Bitmap bitmap) {
    const Ref<Texture> texture = CreateAsset<Texture>();
    texture->SetBitmap(std::move(bitmap));
    return texture;
}

Ref<Texture> Texture::Create(int width, int height) { return Create(Bitmap(width, height, {255, 255, 255, 255})); }

void Texture::Paste(const Bitmap& patch, int x, int y) {
    constexpr std::size_t remembered = 128;
    bitmap.Paste(patch, x, y);
    ++revision;
    // Dropping 128 at once when 256 are held means that the rest is seldom moved.
    if (patches.size() == 2 * remembered) patches.erase(patches.begin(), patches.begin() + remembered);
    patches.push_back({x, y, patch.Width(), patch.Height()});
}

std::optional<std::span<const Texture::Patch>> Texture::PatchesSince(std::uint32_t copiedRevision) const {
    // With revision 7 and a copy of 5, the last two patches are missing from it. The unsigned
    // difference stays right when the counter wraps.
    const std::uint32_t missed = revision - copiedRevision;
    if (missed > patches.size()) return {};
    return std::span(patches).last(missed);
}

}  // namespace Engine
