#pragma once

#include <optional>

#include "engine/crypto/base64.h"
#include "engine/image/sprite.h"

namespace Vekora {

/// A picture that can be kept in JSON, its texture as a PNG file.
class VekSerializableSprite {
public:
    static void Describe(Engine::TypeOf<VekSerializableSprite>& type);

    /// Rebuilt from the bytes when there is no living picture; empty without bytes. Destroying a rebuilt picture
    /// destroys its texture too. Bytes that are no image throw.
    Engine::Ref<Engine::Sprite> Sprite();
    /// An empty one forgets the picture but keeps the bytes.
    void SetSprite(const Engine::Ref<Engine::Sprite>& value);

private:
    Engine::Rect rect;  ///< Pixels of the texture.
    float pixelsPerUnit = 0;
    Engine::Vector2 pivot{0};
    std::optional<Engine::Blob> bytes;
    Engine::Ref<Engine::Sprite> sprite;
};

}  // namespace Vekora
