/*
 * Works the level screens with simulated fingers and messages, lets time pass, and asks which
 * screens are showing. `Play` builds two level scenes from one JSON text and boots into the first,
 * while the last two tests stage a small scene of their own. The waits matter: screens fade, and
 * some appear after a delay, so a tap or a check that comes too soon meets an earlier state.
 */
#include "engine/input/input.h"
#include "levels/views/dax_end_level_views.h"
#include "levels/views/dax_fake_level_index_text_view.h"
#include "levels/views/dax_levels_view.h"
#include "levels_test.h"
#include "support/analytics_file.h"
#include "support/interface.h"

namespace Vekora::Level::Views {
namespace {

using namespace Testing;
using VekMessageBus::Publish;

class LevelScreens : public LevelsTest {
protected:
    /// Two levels with the same screens, and each with a start screen of its own.
    void Play(const std::string& firstStart, const std::string& secondStart) {
        // Start, Won and Lost all come from this template, so each has a Next and an Again whether
        // its view uses them or not. That is why taps name the screen as well, as in `Won/Next`.
        AddResource("Screen.json", R"({"object": {
            "components": [{"type": "RectTransform", "anchor": "Fill"}, {"type": "Image"}],
            "children": [
                {"name": "Next", "components": [{"type": "RectTransform", "size": [200, 80]}, {"type": "Button"}]},
                {"name": "Again", "components": [{"type": "RectTransform", "at": [0, -100], "size": [200, 80]},
                                                 {"type": "Button"}]}]}})");
        AddBootScene();
        AddScene("Level0", Objects(firstStart));
        AddScene("Level1", Objects(secondStart));
        Boot();
        Frames(BootFrames);
    }

    // `start` is pasted between the braces of a component, so it has to be bare JSON fields with
    // the type among them; a test can add more after a comma.
    static std::string Objects(const std::string& start) {
        return R"([{"components": [{"type": "VekEffectsPlayer", "effects": "#Confetti"}]},
            {"name": "Confetti", "active": false, "position": [0, 5, 0]},
            {"components": [{"type": "Canvas"}], "children": [
                {"name": "Number", "components": [{"type": "DaxFakeLevelIndexTextView"}]},
                {"name": "Hud", "components": [{"type": "CanvasGroup"}, {"type": "DaxFadeOnLevelEvents"}]},
                {"name": "Start", "template": "Screen", "components": [{)" +
               start + R"(}]},
                {"name": "Won", "template": "Screen", "components": [
                    {"type": "DaxSuccessLevelView", "nextButton": "#Next", "restartButton": "#Again"}]},
                {"name": "Lost", "template": "Screen", "components": [
                    {"type": "DaxFailLevelView", "restartButton": "#Again"}]}]}])";
    }

    static Texts Shown() {
        Texts shown{"Start", "Hud", "Won", "Lost"};
        // Erasing keeps the order, so the result follows the list above, however the screens came
        // up.
        std::erase_if(shown, std::not_fn(IsShown));
        return shown;
    }

    const std::string tapToPlay = R"("type": "DaxStartLevelView")";
};

TEST_F(LevelScreens, AFingerDrivesTheWholeLoop) {
    Play(tapToPlay, R"("type": "DaxStartLevelButtonView", "button": "#Next")");
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Start"));
    EXPECT_EQ(Label("Number"), "Level 1");
    TapAt({20, 20});
    // The second tap must not start the level again; the report at the end holds a single start
    // for Level-0.
    TapAt({20, 20});
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Hud"));

    Publish(DaxLevelEvents::OnSuccess());
    EXPECT_TRUE(Element("Confetti").IsActive());
    // The message names no place here, so the effect stays where the scene put it.
    EXPECT_THAT(Element("Confetti").GetTransform().Position(), IsNear({0, 5, 0}));
    Seconds(0.74);
    EXPECT_THAT(Shown(), ElementsAre());
    Seconds(0.1);
    TapOn(*this, "Won/Next");  // Too early: it is still fading in.
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Won"));
    TapOn(*this, "Won/Next");
    Seconds(0.3);
    EXPECT_EQ(SceneName(), "Level1");
    EXPECT_EQ(Label("Number"), "Level 2");

    // This level starts by its button, so a tap beside it changes nothing.
    TapAt({20, 20});
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Start"));
    TapOn(*this, "Start/Next");
    Seconds(0.3);
    Publish(DaxLevelEvents::OnFail());
    Seconds(1.1);
    EXPECT_THAT(Shown(), ElementsAre("Lost"));
    TapOn(*this, "Lost/Again");
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Start"));
    // A restart is no advance, so the number stays. The label counts from 1 and the report from 0,
    // which makes "Level 2" and "Level-1" the same level.
    EXPECT_EQ(Label("Number"), "Level 2");
    EXPECT_THAT(ReportedEvents(*this), ElementsAre("start", "progression start Level-0", "progression complete Level-0",
                                                   "progression start Level-1", "progression fail Level-1"));
}

TEST_F(LevelScreens, TheMessageCanSetTheDelayAndThePlaceOfTheEffect) {
    Play(tapToPlay, tapToPlay);
    Seconds(0.3);
    DaxLevelEvents::OnSuccess success;
    success.ShowViewDelaySeconds = std::chrono::milliseconds(100);
    success.EffectsPlayerPosition = {1, 2, 3};
    // Stopping the clock before publishing shows that the delay runs on game time: 2 s of frames
    // bring up nothing, and once time moves again 0.2 s are enough for the 0.1 s delay.
    Engine::Time::SetScale(0);
    Publish(success);
    EXPECT_THAT(Element("Confetti").GetTransform().Position(), IsNear({1, 2, 3}));
    Seconds(2);
    EXPECT_FALSE(IsShown("Won"));
    Engine::Time::SetScale(1);
    Seconds(0.2);
    EXPECT_TRUE(IsShown("Won"));
}

// The screens fade in real time, so that a paused game can still be left; the in-game interface follows the game.
TEST_F(LevelScreens, TheScreensFadeWhileTheGameStandsStill) {
    Play(tapToPlay, tapToPlay);
    Seconds(0.3);
    Engine::Time::SetScale(0);
    TapAt({20, 20});
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_FALSE(Element("Start").IsActive());

    // Shown directly, because the delay after `OnSuccess` would not run out with the clock
    // stopped.
    The<DaxSuccessLevelView>()->Show();
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Won"));
    TapOn(*this, "Won/Next");
    Seconds(0.3);
    EXPECT_EQ(SceneName(), "Level1");
}

TEST_F(LevelScreens, ALevelStartsOnceByItselfOrByAFingerThatIsStillDown) {
    Play(tapToPlay + R"(, "isAutoSkipEnabled": true)", tapToPlay);
    // The finger is not lifted in this test, so it is still down when the second level loads, and
    // starts that one. In the first level it adds no second start to the automatic one.
    Press({20, 20});
    Seconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Hud"));

    // The success screen's timer goes with its scene.
    Publish(DaxLevelEvents::OnSuccess());
    Publish(DaxLevelEvents::OnLoadNext());
    Seconds(2);
    EXPECT_THAT(Shown(), ElementsAre("Hud"));
    EXPECT_THAT(ReportedEvents(*this), ElementsAre("start", "progression start Level-0", "progression complete Level-0",
                                                   "progression start Level-1"));
}

TEST_F(LevelScreens, TheLevelNumberHidesItselfAndComesBackWithAFreshTimer) {
    Stage(R"([{"name": "Number", "components": [{"type": "Canvas"},
                  {"type": "DaxFakeLevelIndexTextView", "textFormat": "No. {0}", "durationToHide": 2}]}])");
    EXPECT_EQ(Label("Number"), "No. 1");
    Seconds(1.5);
    Engine::StoredSettings::SetString("LevelInfo", R"({"CurrentLevelIndex":3,"FakeLevelIndex":7})");
    // Switching the object off and on makes the label take up the new count, 7 advances giving
    // "No. 8", and restarts the timer: 1.5 s and 1.9 s together exceed the 2 s, yet the label is
    // still there. It goes within the next 0.4 s.
    Element("Number").SetActive(false);
    Element("Number").SetActive(true);
    Seconds(1.9);
    EXPECT_EQ(Label("Number"), "No. 8");
    EXPECT_TRUE(IsShown("Number"));
    Seconds(0.4);
    EXPECT_FALSE(IsShown("Number"));
    EXPECT_TRUE(Element("Number").IsActive());
}

TEST_F(LevelScreens, TheCarouselOpensUnlockedLevelsAndWhicheverIsInTheMiddle) {
    AddResource("LevelButton.json", R"({"object": {"components": [{"type": "RectTransform", "size": [90, 90]},
        {"type": "Text"}, {"type": "Button"}, {"type": "DaxLevelView", "txtValue": "#", "btn": "#"}]}})");
    Stage(R"([{"components": [{"type": "Canvas"}, {"type": "DaxLevelsView", "levelViewTemplate": "LevelButton",
                                                   "scrollSnap": "#Row", "btnOpenLevel": "#Open"}],
               "children": [
        {"name": "Row", "components": [{"type": "RectTransform", "size": [540, 100]},
                                       {"type": "ScrollSnap", "spacing": 100}]},
        {"name": "Open", "components": [{"type": "RectTransform", "at": [0, -200], "size": [200, 80]},
                                        {"type": "Button"}]}]}])");
    std::vector<int> opened;
    const auto carousel = The<DaxLevelsView>();
    carousel->Initialize(2, 5, [&opened](int index) { opened.push_back(index); });
    EXPECT_EQ(carousel->Levels().back()->GetComponent<Engine::Text>()->Value(), "5");
    Seconds(0.4);
    // The row has not yet travelled from the first level to index 2, so the button opens index 0.
    // The wait that follows lets the row arrive.
    TapOn(*this, "Open");
    Seconds(1.5);

    const Engine::Vector2 middle = CenterOf("Row"), step{100, 0};
    // With index 2 in the middle, these taps land on 1, 2 and 3. Index 3 lies past the unlocked
    // levels, so its tap opens nothing.
    for (const float place : {-1.0f, 0.0f, 1.0f}) TapAt(middle + step * place);
    Press(middle);
    // Two steps to the left bring index 4 to the middle, where the button opens it although it
    // lies past the unlocked levels. Calling `Open` likewise opens index 3, which a tap did not.
    DragTo(middle - step * 2.0f);
    Lift();
    Seconds(1);
    TapOn(*this, "Open");
    carousel->Levels()[3]->Open();
    EXPECT_THAT(opened, ElementsAre(0, 1, 2, 4, 3));
}

}  // namespace
}  // namespace Vekora::Level::Views
