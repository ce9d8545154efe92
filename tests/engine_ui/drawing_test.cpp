/*
 * Renders the trial scene and checks colours at chosen pixels, or counts them within an element's
 * screen rectangle. Screenshot gives the finished picture, while Paint only gathers the overlay's
 * batches, which is enough to get new text and images painted into the atlas. The atlas revision
 * and the number of loaded textures show how much painting that took.
 */
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/render/overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/interface.h"
#include "support/screenshot.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::Not;

constexpr unsigned Sky = 0x4C9BE8, Navy = 0x1B2A55, Green = 0x5BE37D, Yellow = 0xFFD23F, White = 0xFFFFFF;

class Drawing : public EngineTest {
protected:
    void SetUp() override {
        UseTrialScene("Interface");
        Boot();
    }

    static Rect Area(std::string_view path) { return Element(path).GetComponent<RectTransform>()->ScreenRect(); }

    static Overlay Paint() {
        Overlay overlay;
        Overlay::Drawing().Raise(overlay);
        return overlay;
    }

    /// Goes up with every picture that is painted.
    static std::uint32_t AtlasRevision() { return Assets::Loaded<Texture>().front()->Revision(); }
};

TEST_F(Drawing, ALabelIsWhereItBelongsOnEveryScreenAndShowsItsLatestValue) {
    for (const Vector2& screen : {Vector2(540, 960), Vector2(720, 1680), Vector2(1200, 700)}) {
        Screen::SetSize(screen);
        Frames();
        const Rect title = Area("Title");
        // A square around the middle of the title: one digit fits in it, while a long text spreads
        // well beyond.
        const Rect middle{title.Center().x - title.height / 2, title.y, title.height, title.height};
        const Ref<Text> text = Element("Title").GetComponent<Text>();

        text->SetValue("Wavy Tower");
        const Screenshot wide;
        EXPECT_GT(wide.Count(title, LooksLike(White)), 3 * wide.Count(middle, LooksLike(White)));

        text->SetValue("8");
        const Screenshot narrow;
        EXPECT_GT(narrow.Count(middle, LooksLike(White)), 100);
        EXPECT_GT(narrow.Count(middle, LooksLike(Navy)), 100);
        // All the white of the title lies in the middle square, so nothing of the longer text is
        // left at the sides.
        EXPECT_EQ(narrow.Count(title, LooksLike(White)), narrow.Count(middle, LooksLike(White)));
    }
}

// The colour 0xA6CDF4 is the mean of White and Sky in each channel; for red that is (255 + 76) /
// 2, rounded up to 166.
TEST_F(Drawing, AGroupFadesAsOnePictureUntilItIsGone) {
    // White at half strength over the sky, with none of the dark outline showing through it.
    EXPECT_GT(Screenshot().Count(Area("Faded"), LooksLike(0xA6CDF4)), 500);
    Element("Faded").GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(Screenshot().Count(Area("Faded"), Not(LooksLike(Sky))), 0);
}

TEST_F(Drawing, ABarIsFilledAsFarAsItSaysAndKeepsItsRoundEnd) {
    const Rect bar = Area("Bar/Fill");
    const float end = bar.x + bar.width * 0.62f;
    const Screenshot shot;
    EXPECT_THAT(shot.At({end - 2, bar.Center().y}), LooksLike(Green));
    EXPECT_THAT(shot.At({end + 2, bar.Center().y}), LooksLike(Navy));
    // One pixel above the lower edge, the round end has already curved away at 2 pixels from the
    // tip, but not at 20.
    EXPECT_THAT(shot.At({end - 2, bar.y + 1}), LooksLike(Navy));
    EXPECT_THAT(shot.At({end - 20, bar.y + 1}), LooksLike(Green));
}

TEST_F(Drawing, AListIsCutOffAtItsEdgeAndAPressedButtonIsDarker) {
    const Rect list = Area("Levels");
    const Screenshot before;
    EXPECT_GT(before.Count(Area("Level3"), LooksLike(Yellow)), 0);
    EXPECT_EQ(before.Count({list.Max().x, list.y, 60, list.height}, Not(LooksLike(Sky))), 0);

    Press(CenterOf("Level1"));
    EXPECT_EQ(Screenshot().Count(Area("Level1"), LooksLike(Yellow)), 0);
    Lift();
    Seconds(0.2);
    EXPECT_EQ(Screenshot().bitmap, before.bitmap);
}

TEST_F(Drawing, ACrowdOfScalingCanvasesIsOneBatchAndPaintsOnlyAFewPictures) {
    Element("Levels").SetActive(false);
    std::vector<Ref<SceneObject>> crowd;
    for (int i = 0; i < 50; ++i) {
        const Ref<Canvas> canvas = Spawn<Canvas>();
        for (const char* name : {"Star", "Big"}) crowd.push_back(Instantiate(Element(name), canvas->GetTransform()));
    }
    Paint();
    const std::uint32_t atRest = AtlasRevision();
    for (int frame = 0; frame < 60; ++frame) {
        // Each member gets a scale of its own in each frame, from 1.004 up to about 1.89. Painting
        // anew for every one would raise the revision thousands of times, so nearby sizes have to
        // share a picture.
        float scale = 1 + static_cast<float>(frame) / 120;
        for (const Ref<SceneObject>& member : crowd) member->GetTransform().SetLocalScale(Vector3(scale += 0.004f));
        ASSERT_EQ(Paint().batches.size(), 1);
    }
    EXPECT_LE(AtlasRevision() - atRest, 4);
}

TEST_F(Drawing, ACounterThatChangesInEveryFrameNeitherGrowsTheAtlasNorSpoilsIt) {
    const Screenshot before;
    const Ref<Text> counter = Element("Big").GetComponent<Text>();
    const std::string original = counter->Value();
    // The count passes from four digits to five, so 300 different texts of two lengths go through
    // the atlas.
    for (int count = 9'900; count < 10'200; ++count) {
        counter->SetValue(std::to_string(count));
        Paint();
    }
    counter->SetValue(original);
    EXPECT_EQ(Assets::Loaded<Texture>().size(), 1);
    EXPECT_EQ(Screenshot().bitmap, before.bitmap);
}

TEST_F(Drawing, AMissingFontIsOneErrorAndTheImagesStillShow) {
    // The restart comes after the setting so that the engine starts without its fonts; painting
    // twice must then still give a single error.
    appSettings.Set("fontFolder", "/nowhere");
    Restart();
    Paint();
    EXPECT_GT(Screenshot().Count(Area("Bar"), LooksLike(Green)), 0);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("fonts-quicksand")));
}

}  // namespace
