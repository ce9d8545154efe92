#include "config/sprites/vek_serializable_sprite.h"

namespace Vekora {

void VekSerializableSprite::Describe(Engine::TypeOf<VekSerializableSprite>& type) {
    constexpr Engine::Mark kept = Engine::Mark::JsonMember | Engine::Mark::Stored;
    type.Field("rect", &VekSerializableSprite::rect, kept)
        .Field("pixelsPerUnit", &VekSerializableSprite::pixelsPerUnit, kept)
        .Field("pivot", &VekSerializableSprite::pivot, kept)
        .Field("bytes", &VekSerializableSprite::bytes, kept);
}

Engine::Ref<Engine::Sprite> VekSerializableSprite::Sprite() {
    if (!bytes || bytes->bytes.empty()) return {};
    if (sprite) return sprite;

    const Engine::Ref<Engine::Texture> texture = Engine::Texture::Create(Engine::Bitmap::Decode(bytes->bytes));
    try {
        sprite = Engine::Sprite::Create(*texture, rect, pivot, pixelsPerUnit);
    } catch (...) {
        Engine::DestroyImmediately(texture);
        throw;
    }
    Engine::DestroyWith(*sprite, texture);
    return sprite;
}

void VekSerializableSprite::SetSprite(const Engine::Ref<Engine::Sprite>& value) {
    if (value) {
        bytes = Engine::Blob{value->GetTexture()->EncodePng()};  // First, so that a failure changes nothing.
        rect = value->GetRect();
        pixelsPerUnit = value->PixelsPerUnit();
        pivot = value->Pivot();
    }
    sprite = value;
}

}  // namespace Vekora
