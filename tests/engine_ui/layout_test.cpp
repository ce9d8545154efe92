/*
 * Checks where anchored rectangles end up on the screen, in pixels counted from the lower left
 * corner. SetUp builds one scene with a screen canvas, a camera and a world canvas; the tests then
 * change the screen size, a position or a parent and read ScreenRect or Position.
 */
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/interface.h"

namespace {

using namespace Engine;
using namespace Testing;

class Layout : public EngineTest {
protected:
    void SetUp() override {
        AddScene("Hud", R"([
          {"name": "Hud", "components": [{"type": "Canvas", "maxAspect": 0.75}], "children": [
            {"name": "Corner", "components": [
              {"type": "RectTransform", "anchor": "TopRight", "at": [-20, -10], "size": [100, 40]}]},
            {"name": "Footer", "components": [
              {"type": "RectTransform", "anchor": "BottomEdge", "size": [0, 100], "margins": [10, 0, 30, 0]}],
             "children": [{"name": "Icon", "components": [{"type": "RectTransform", "anchor": "Right", "size": [20, 20]}]}]}]},
          {"name": "Camera", "components": [{"type": "Camera", "fieldOfView": 90}]},
          {"name": "Rank", "components": [
            {"type": "RectTransform", "size": [100, 100]}, {"type": "Canvas", "mode": "World"}]}])");
        Boot();
    }

    static RectTransform& Rectangle(std::string_view name) { return *Element(name).GetComponent<RectTransform>(); }

    static testing::Matcher<Rect> Covers(Rect expected) {
        return testing::Truly([=](const Rect& rect) {
            return distance(rect.Min(), expected.Min()) < 0.01f && distance(rect.Max(), expected.Max()) < 0.01f;
        });
    }
};

TEST_F(Layout, ElementsKeepToTheirAnchorsOnEveryScreen) {
    // Offsets and sizes scale with the canvas. At 1080 x 2520 the factor is 2, so Corner's right
    // edge is 1080 - 40 = 1040 and its left edge 1040 - 200 = 840. At 1000 x 480 the factor is 0.5
    // and the column starts at (1000 - 360) / 2 = 320, which puts Footer at 320 + 5 = 325.
    const struct {
        Vector2 screen;
        Rect corner, footer;
    } cases[]{
        {{540, 960}, {420, 910, 100, 40}, {10, 0, 500, 100}},
        {{1080, 2520}, {840, 2420, 200, 80}, {20, 0, 1000, 200}},
        {{1000, 480}, {620, 455, 50, 20}, {325, 0, 340, 50}},  // A column of 360 pixels.
    };
    for (const auto& [screen, corner, footer] : cases) {
        Screen::SetSize(screen);
        Frames();
        EXPECT_THAT(Rectangle("Corner").ScreenRect(), Covers(corner));
        EXPECT_THAT(Rectangle("Footer").ScreenRect(), Covers(footer));
        EXPECT_THAT(Rectangle("Corner").Position(), IsNear({corner.Max(), 0}, 0.01f));
    }
}

TEST_F(Layout, WorldPositionsAreScreenPixelsAndFollowAResizedParent) {
    Screen::SetSize({1080, 1920});
    Frames();
    RectTransform& icon = Rectangle("Icon");
    icon.SetPosition({300, 700, 0});
    // The factor is 2 here and Icon hangs by its right edge, so it covers 260 to 300 across and
    // 680 to 720 up.
    EXPECT_TRUE(icon.ContainsScreenPoint({261, 719}));
    EXPECT_FALSE(icon.ContainsScreenPoint({301, 700}));

    // The margins amount to a width of -40, so this takes away 100 units or 200 pixels, half of it
    // on the right, and Icon moves from 300 to 200.
    Rectangle("Footer").SetSizeDelta({-140, 100});
    EXPECT_THAT(icon.Position(), IsNear({200, 700, 0}, 0.01f));
}

TEST_F(Layout, ACopyHasTheSameRectangle) {
    const Ref<SceneObject> copy = Instantiate(Element("Footer"), Element("Hud").GetTransform());
    EXPECT_EQ(copy->GetComponent<RectTransform>()->ScreenRect(), Rectangle("Footer").ScreenRect());
}

TEST_F(Layout, AWorldCanvasFollowsItsProjectionAndShrinksWithinLimits) {
    RectTransform& rank = Rectangle("Rank");
    rank.SetLocalEulerAngles({0, 90, 0});
    for (const auto& [depth, side] : {std::pair{2.0f, 125.0f}, {12.5f, 80.0f}, {100.0f, 50.0f}}) {
        // With a 90 degree view, a height of half the depth lands halfway between the middle and
        // the top at any depth: 480 + 240 = 720. The quarter turn would show a flat object
        // edge-on, yet the rectangle stays a square.
        rank.SetPosition({0, depth / 2, depth});
        EXPECT_THAT(rank.ScreenRect(), Covers({270 - side / 2, 720 - side / 2, side, side}));
    }
    for (const float depth : {-5.0f, 151.0f}) {
        rank.SetPosition({0, 0, depth});
        EXPECT_FALSE(IsShown("Rank"));
    }
}

}  // namespace
