/*
 * Checks the text that the rich text helpers produce, and that constants written down in the
 * interface code match what the engine reports for a booted application.
 */
#include "engine/world/layers.h"
#include "support/engine_test.h"
#include "ui/text/vek_rich_text_ext.h"
#include "ui/vek_constants.h"

namespace Vekora {
namespace {

TEST(RichTextTags, NestAndWriteTheirValuesPlainly) {
    using namespace Extensions::VekRichTextExt;
    // Red 2 is clamped to FF, green 0.5 gives 127.5 and rounds up to 80, blue 0.04 gives 10.2 and
    // so 0A, and alpha is dropped. Numbers lose needless zeros: 12.0 is written as 12. Braces in
    // the text come through untouched.
    const std::vector<std::pair<std::string, std::string>> cases{
        {ToBold(ToItalic("{}")), "<b><i>{}</i></b>"},
        {ToColor("Hi", Engine::Color{2, 0.5f, 0.04f, 0.5f}), "<color=#FF800A>Hi</color>"},
        {ToColor("Hi", "red"), "<color=red>Hi</color>"},
        {ToPosition("x", 12.5f), "<pos=12.5>x</pos>"},
        {ToSize("x", 12.0f), "<size=12>x</size>"},
        {ToSizeIncrement("x", "1em"), "<size=+1em>x</size>"},
        {ToSizeDecrement("x", 3), "<size=-3>x</size>"},
        {ToSizePercent("x", 50), "<size=50%>x</size>"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

using Constants = Testing::BootedTest;

TEST_F(Constants, AgreeWithTheEngine) {
    using Engine::Layers::Find;
    // The layers are looked up by name, so a renumbered layer on either side fails here.
    EXPECT_THAT((std::array{Find("Default"), Find("TransparentFX"), Find("IgnoreRaycast"), Find("Water"), Find("UI")}),
                testing::ElementsAre(VekLayers::Default, VekLayers::TransparentFX, VekLayers::IgnoreRaycast,
                                     VekLayers::Water, VekLayers::UI));
    EXPECT_EQ(VekAssets::Data::Path, "Data");
    EXPECT_EQ(VekAssets::Data::Get("Configuration"), "Data/Configuration");
}

}  // namespace
}  // namespace Vekora
