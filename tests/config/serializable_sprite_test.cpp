/*
 * Checks that a sprite survives being stored as JSON with its picture as Base64. A record takes a
 * sprite through SetSprite, is serialized, read back, and gives a sprite again through Sprite.
 */
#include "config/sprites/vek_serializable_sprite.h"
#include "config_test.h"
#include "engine/json/serializer.h"

namespace Testing {
namespace {

using namespace Engine::JsonSerializer;
using Vekora::VekSerializableSprite;

struct SerializableSprite : ConfigTest {
    void SetUp() override { Boot(); }
};

TEST_F(SerializableSprite, APictureComesBackFromItsJson) {
    Engine::Bitmap bitmap(4, 2, {10, 20, 30, 255});
    // Column 3 lies outside the sprite's rectangle, which covers columns 1 and 2. Comparing the
    // bitmaps later shows that the whole texture is stored, with its alpha.
    bitmap.At(3, 0) = {200, 0, 0, 128};
    VekSerializableSprite record;
    record.SetSprite(Engine::Sprite::Create(*Engine::Texture::Create(bitmap), {1, 0, 2, 2}, {0.25f, 1}, 32));
    // Setting an empty sprite must leave the record as it was; the JSON below still describes the
    // first one.
    record.SetSprite({});

    const std::string json = Serialize(record);
    EXPECT_THAT(json, testing::StartsWith(R"({"rect":{"x":1.0,"y":0.0,"width":2.0,"height":2.0},"pixelsPerUnit":32.0,)"
                                          R"("pivot":{"x":0.25,"y":1.0},"bytes":"iVBORw0KGg)"));
    const auto read = Deserialize<VekSerializableSprite>(json);
    const auto sprite = read->Sprite();
    EXPECT_EQ(sprite->GetTexture()->GetBitmap(), bitmap);
    // A second call has to return the same sprite, not build another from the bytes.
    EXPECT_EQ(read->Sprite(), sprite);

    record.SetSprite(sprite);
    // Encoding the restored sprite gives the same text, so repeated saving does not change the
    // picture.
    EXPECT_EQ(Serialize(record), json);
}

TEST_F(SerializableSprite, NoBytesGiveNoPictureAndBadOnesAnError) {
    EXPECT_FALSE(Deserialize<VekSerializableSprite>(R"({"bytes":null})")->Sprite());
    EXPECT_FALSE(Deserialize<VekSerializableSprite>(R"({"bytes":""})")->Sprite());
    // "AAAA" is proper Base64 but its three bytes are no picture. "*" below is already refused
    // while the JSON is read.
    EXPECT_THROW(Deserialize<VekSerializableSprite>(R"({"bytes":"AAAA"})")->Sprite(), std::runtime_error);
    EXPECT_THAT([] { Deserialize<VekSerializableSprite>(R"({"bytes":"*"})"); }, ThrowsWith("bytes: expected Base64"));
}

}  // namespace
}  // namespace Testing
