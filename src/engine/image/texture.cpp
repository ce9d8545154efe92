#include "engine/image/texture.h"

namespace Engine {

Ref<Texture> Texture::Create(Bitmap bitmap) {
    const Ref<Texture> texture = CreateAsset<Texture>();
    texture->SetBitmap(std::move(bitmap));
    return texture;
}

Ref<Texture> Texture::Create(int width, int height) { return Create(Bitmap(width, height, {255, 255, 255, 255})); }

}  // namespace Engine
