/*
 * Checks the interface over a running level: the switches for haptics, the layout on several
 * shapes of screen, and the colours that reach the picture. Haptic effects land in the fixture's
 * list instead of a device. The layout test also guards the other tests, since they tap at fixed
 * shares of the screen and rely on the buttons being there.
 */
#include "config/assets/switch_configs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game_test.h"
#include "support/screenshot.h"

namespace Vekora::Brisko {
namespace {

using Engine::HapticKind;
using testing::IsEmpty;

class Hud : public Game {
protected:
    // Opens the settings, taps one control and closes them again, with a pause after each tap. The
    // list is cleared last, so effects of these taps don't count in what the test expects next.
    void Flip(std::string_view control) {
        for (const std::string_view step :
             {std::string_view("SettingsButton"), control, std::string_view("CloseButton")}) {
            TapOn(*this, step);
            Seconds(0.35);
        }
        EXPECT_FALSE(IsShown("HapticSwitch") || IsShown("VibrationSwitch"));
        haptics.clear();
    }

    static Engine::Rect AreaOf(std::string_view path) {
        return Element(path).GetComponent<Engine::RectTransform>()->ScreenRect();
    }
};

TEST_F(Hud, HapticsNeedBothSwitchesInEveryLevelAndAfterARestart) {
    Seconds(1);
    Tap();
    EXPECT_THAT(haptics, IsEmpty());

    // Flipping this one alone is enough for effects to play, so it starts off and the other starts
    // on.
    Flip("HapticSwitch");
    Saved().SetCurrentCoin(30);
    BuyIncome();
    EXPECT_THAT(haptics, ElementsAre(HapticKind::MediumImpact, HapticKind::HeavyImpact));

    FinishAndContinue();
    Flip("VibrationSwitch");
    Launch();
    Seconds(1);
    Tap();
    EXPECT_THAT(haptics, IsEmpty());

    // Only the second switch is turned back here, so the effect also proves that the first one
    // stayed on through the restart.
    Flip("VibrationSwitch");
    Tap();
    EXPECT_THAT(haptics, ElementsAre(HapticKind::MediumImpact));
}

TEST_F(Hud, WithoutAVibrationConfigurationNothingPlaysAndNothingFails) {
    DestroyImmediately(Engine::Assets::Loaded<VekVibrationConfig>().at(0));
    Flip("HapticSwitch");
    Flip("VibrationSwitch");
    Tap();
    EXPECT_THAT(haptics, IsEmpty());
}

TEST_F(Hud, NothingOverlapsOrIsCutOffOnAnyShapeOfScreen) {
    const Texts parts{"Wallet",   "Earnings", "SettingsButton", "LevelNumber", "Distance",
                      "Progress", "Income",   "Speed",          "Boost"};
    for (const Engine::Vector2& size :
         {Engine::Vector2(540, 960), Engine::Vector2(540, 1260), Engine::Vector2(1280, 720)}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Engine::Screen::SetSize(size);
        Frames();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Engine::Rect area = AreaOf(parts[i]), screen{0, 0, size.x, size.y};
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max())) << parts[i];
            // Each pair is compared once. Two areas overlap only if they do so along both axes,
            // and the strict comparison lets them share an edge.
            for (std::size_t j = 0; j < i; ++j) {
                const Engine::Rect other = AreaOf(parts[j]);
                EXPECT_FALSE(all(lessThan(area.Min(), other.Max())) && all(lessThan(other.Min(), area.Max())))
                    << parts[i] << " and " << parts[j];
            }
        }
        // The same points at which the fixture taps to buy and to continue, so a button that moved
        // is reported here by name.
        for (const auto& [name, center] : {std::pair("Income", At(0.2f, 0.9f)),
                                           {"Speed", At(0.5f, 0.9f)},
                                           {"Boost", At(0.8f, 0.9f)},
                                           {"Continue", At(0.5f, 0.65f)}}) {
            EXPECT_LT(distance(AreaOf(name).Center(), center), 0.5f) << name;
        }
        // Hidden buttons count too, as one shown later could swallow the taps meant for the road.
        for (const auto& button : Engine::World::FindAll<Engine::Button>(Engine::Search::IncludeInactive)) {
            EXPECT_FALSE(button->GetComponent<Engine::RectTransform>()->ContainsScreenPoint(At(0.5f, 0.45f)))
                << button->Name();
        }
    }
}

TEST_F(Hud, EachLevelShowsItsOwnRoadUnderTheRunner) {
    for (const unsigned road : {0xE8674F, 0x59618A, 0x3F86E8, 0x7C5CD6}) {
        Seconds(1.5);
        const Screenshot shot;
        EXPECT_THAT(shot.At(At(0.5f, 0.79f)), LooksLike(road, 24));
        // On a screen 540 wide, the area runs from 216 to 324 and so is centred on the runner. Of
        // its 21,600 pixels, more than 500 must be close to the yellow.
        EXPECT_GT(shot.Count({At(0.4f, 0.7f).x, At(0.4f, 0.7f).y, 108, 200}, LooksLike(0xE8C438, 30)), 500)
            << "The runner's yellow shirt";
        FinishAndContinue();
    }
}

}  // namespace
}  // namespace Vekora::Brisko
