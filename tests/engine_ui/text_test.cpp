/*
 * Checks how marked-up text becomes styled letters and how these are laid out and painted.
 * ParseRichText needs no engine and gives one entry per letter shown; Typesetting boots one for
 * the typeface and mostly compares the ink rectangles of two layouts, so that expected breaks can
 * be written as newlines.
 */
#include "engine/ui/drawing/rich_text.h"
#include "engine/ui/drawing/text_layout.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Engine::Detail;
using namespace Testing;

TEST(RichText, TagsStyleWhatTheyEnclose) {
    // The letters a to l are entries 0 to 11. Relative sizes build on 20: +3 gives 23, -3 gives 17
    // and 50% gives 10; 25% of the 200 wide room puts k at 50. Tags may close crosswise, and
    // closing a colour brings back the one around it.
    const auto styled = ParseRichText(
        "<b><i>a</b>b</i><color=#FF0000><color=blue>c</color>d</color><size=12>e</size><size=+3>f</size>"
        "<size=-3>g</size><size=50%>h</size><sup>i</sup><sub>j</sub><pos=25%><u>k</u>l</pos>",
        {.size = 20, .isBold = false}, 200);
    ASSERT_EQ(styled.size(), 12);

    EXPECT_TRUE(styled[0].isBold && styled[0].isItalic && !styled[1].isBold && styled[1].isItalic);
    EXPECT_EQ(styled[2].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(styled[3].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ((Vector4{styled[4].size, styled[5].size, styled[6].size, styled[7].size}), Vector4(12, 23, 17, 10));
    EXPECT_TRUE(styled[8].rise > 0 && styled[9].rise < 0 && styled[9].size < 20);
    EXPECT_TRUE(styled[10].isUnderlined && styled[10].position == 50);
    EXPECT_TRUE(!styled[11].isUnderlined && !styled[11].position && !styled[11].color && styled[11].size == 20);
}

TEST(RichText, WhatIsNoTagIsShownAsWritten) {
    for (const std::string_view text :
         {"1 < 2 > 0", "<>", "<b", "<blink>", "<size=big>", "<size=nan>", "<color=#12>"}) {
        EXPECT_EQ(ParseRichText(text, {}, 0).size(), text.size()) << text;
    }
    // With tags off, the three characters of the tag count as text, and é is one letter though two
    // bytes long in UTF-8.
    EXPECT_EQ(ParseRichText("<b>é", {.isRich = false}, 0).size(), 4);
}

class Typesetting : public BootedTest {
protected:
    static TextLayout Set(std::string_view text, const Text::Style& style = {}, Vector2 room = {}) {
        return {text, style, room, *Typeface::Get()};
    }
};

TEST_F(Typesetting, LinesBreakBetweenWordsAndOnlyAtNeedWithinOne) {
    const Text::Style wrapped{.wraps = true};
    EXPECT_EQ(Set("Tap to run faster", wrapped, {150, 0}).ink, Set("Tap to run\nfaster").ink);
    EXPECT_LE(Set("Unbreakable", wrapped, {80, 0}).ink.width, 80);
    // Not even one letter fits, yet each line takes one.
    EXPECT_EQ(Set("WWW", wrapped, {1, 0}).ink, Set("W\nW\nW").ink);
}

TEST_F(Typesetting, ShrinkingTakesNoMoreThanItMust) {
    const Text::Style shrunk{.shrinksToFit = true};
    EXPECT_NEAR(Set("123456789", shrunk, {100, 40}).ink.width, 96, 4);
    EXPECT_EQ(Set("1", shrunk, {100, 30}).ink, Set("1").ink);
}

TEST_F(Typesetting, PairsAreKerned) { EXPECT_LT(Typeface::Get()->bold.Kerning('A', 'V'), -0.02f); }

TEST_F(Typesetting, AnOutlineIsRoundAndEvenAtAnyScale) {
    const TextLayout dot = Set(".", {.size = 40, .outline = 6});
    for (const float scale : {1.0f, 6.0f}) {
        const Bitmap painted = dot.Paint(scale, {});
        float area = 0;
        // Alpha summed over the pixels gives the painted area, to be compared with that of a
        // circle. A square outline would come to 4 / Pi, about 1.27 times as much.
        for (const Pixel pixel : painted.Pixels()) area += static_cast<float>(pixel.a) / 255;
        const float radius = (dot.ink.width / 2 + 6) * scale;
        EXPECT_NEAR(area / (Pi * radius * radius), 1, 0.1f);
    }
}

}  // namespace
