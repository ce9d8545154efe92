#pragma once

#include "engine/image/sprite.h"

namespace Vekora::Extensions::VekTexture2DExt {

/// A new sprite of the whole texture, with its pivot in the middle and 100 pixels to a unit. The caller owns it.
inline Engine::Ref<Engine::Sprite> ConvertToSprite(Engine::Texture& texture) {
    return Engine::Sprite::Create(texture, {0, 0, texture.Size().x, texture.Size().y}, {0.5f, 0.5f}, 100);
}

}  // namespace Vekora::Extensions::VekTexture2DExt
