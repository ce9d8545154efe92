/*
 * Loads pictures from encoded bytes and from SVG text and compares the results with known pixels.
 * Resources are added before Boot and then loaded by name without their ending; the failure test
 * feeds bytes straight to one texture and uses its revision to tell whether it changed.
 */
#include "engine/assets/resources.h"
#include "engine/image/sprite.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace std::string_literals;

using Pictures = EngineTest;

constexpr Pixel Red{255, 0, 0, 255}, FaintBlue{0, 0, 255, 40};

TEST_F(Pictures, APngComesBackExactlyAndTheRightWayUp) {
    Bitmap original(3, 2, FaintBlue);
    // A single marked corner makes a flipped or mirrored result differ from the original.
    original.At(2, 0) = Red;
    AddResource("Photo.png", original.EncodePng());
    AddResource("Framed.json", R"({"type": "Sprite", "texture": "Photo"})");
    Boot();

    EXPECT_EQ(Resources::Load<Texture>("Photo")->GetBitmap(), original);
    EXPECT_EQ(Resources::Load<Sprite>("Framed")->GetRect(), (Rect{0, 0, 3, 2}));
}

TEST_F(Pictures, ABadFileIsRefusedAndLeavesTheTextureAsItWas) {
    Boot();
    const std::string png = Bitmap(64, 2, Red).EncodePng();
    // The s suffix keeps the zero bytes, at which a plain C string would end. No picture data
    // follows, so the refusal has to come from the claimed size alone.
    const std::string hugeJpeg = "\xff\xd8\xff\xe0\0\4ab\xff\xc0\0\x11\x08\xea\x60\xea\x60"s;
    const Ref<Texture> texture = Texture::Create(1, 1);
    const std::uint32_t revision = texture->Revision();

    EXPECT_THAT([&] { texture->Load(png, 63); }, ThrowsWith("64 x 2"));
    EXPECT_THAT([&] { texture->Load(hugeJpeg); }, ThrowsWith("60000 x 60000"));
    for (const std::string& bytes : {""s, "GIF89a"s, png.substr(0, 20), png.substr(0, 45), hugeJpeg.substr(0, 9)}) {
        EXPECT_THAT([&] { texture->Load(bytes); }, ThrowsWith("cannot be read"));
    }
    EXPECT_EQ(texture->Revision(), revision);

    // The limit is inclusive: a width of 64 passes at 64 but not at 63.
    texture->Load(png, 64);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_NE(texture->Revision(), revision);
}

TEST_F(Pictures, ADrawingIsPaintedOnlyOnRequestAndAtAnySize) {
    AddResource("Flag.svg", R"(<svg stroke-width="3" width="20" height="10" data-border="1 2 3 4">
                                 <rect width="10" height="5" fill="#FF0000"/></svg>)");
    AddResource("Sizeless.svg", "<svg></svg>");
    Boot();

    const Ref<Sprite> flag = Resources::Load<Sprite>("Flag");
    EXPECT_EQ(flag->GetRect(), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(flag->Border(), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(Assets::Loaded<Texture>().empty());

    // The rectangle fills half the width and the upper half of the height, so columns 0 to 14 of
    // 30 and rows 100 to 199 of 200 are red, with row 0 at the bottom.
    const Bitmap stretched = flag->Rasterise(30, 200);
    EXPECT_EQ(stretched.At(14, 100), Red);
    EXPECT_EQ(stretched.At(15, 100).a, 0);
    EXPECT_EQ(stretched.At(14, 99).a, 0);
    EXPECT_THAT([] { Resources::Load("Sizeless"); }, ThrowsWith("Sizeless.svg"));
}

}  // namespace
