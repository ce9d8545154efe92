/*
 * Plays the shipped game through its levels and checks what it earns, stores, reports and leaves
 * behind. The tests tap as a player would, or move the runner close to the finish to save time.
 * Finishing stores the next track at once, while the reward and the next level wait for Continue.
 * Several expectations are exact sums of track length, speed and frames, so a change to any of
 * these shows up here.
 */
#include <fmt/format.h>

#include "core/messages/vek_message_bus.h"
#include "engine/storage/files.h"
#include "engine/tween/tween.h"
#include "game/economy/upgrade.h"
#include "game/economy/upgrade_events.h"
#include "game/hud/ui_manager.h"
#include "game_test.h"
#include "support/analytics_file.h"

namespace Vekora::Brisko {
namespace {

using testing::IsSupersetOf;
using testing::StartsWith;

TEST_F(Game, FiveTapsASecondBuyEverythingAndReachTheFinish) {
    // The pace behind the frame counts below: 18 frames are 0.18 seconds.
    EXPECT_EQ(Engine::App::FramePacing().targetFrameRate, 100);
    EXPECT_TRUE(IsShown("StartScreen/Logo"));
    for (int tap = 0; !*PlayerController::isFinish; ++tap) {
        ASSERT_LT(tap, 5 * 120) << "The first track takes little more than a minute";
        const float coins = Saved().CurrentCoin();
        // One action in each round, with upgrades before taps. Income and speed are bought only
        // while their index is 0, so once each; the boost is bought whenever none is running.
        if (Saved().Incomeindex() == 0 && coins > 20) {
            BuyIncome();
        } else if (Saved().Speedindex() == 0 && coins > 50) {
            BuySpeed();
        } else if (!Runner().IsBoost() && coins > 130) {
            BuyBoost();
        } else {
            Tap();
        }
        Frames(18);
    }
    EXPECT_FALSE(IsShown("StartScreen/Logo"));
    EXPECT_EQ(Label("You/Rank"), "1 / 3");

    Seconds(5);
    const float coins = Saved().CurrentCoin();
    Continue();
    Frames(2);
    EXPECT_EQ(Engine::Scenes::Active().name, "Level1");
    // The reward is paid by Continue, as the coins were counted after the finish but before the
    // press.
    EXPECT_EQ(Saved().CurrentCoin(), coins + 300);
    EXPECT_EQ(Label("LevelNumber"), "Level 2");
    EXPECT_EQ(Label("Distance"), "20000");
    EXPECT_EQ(Label("Income/Price"), "$20");
    EXPECT_EQ(Label("PerTap"), "1.1");
    EXPECT_TRUE(IsShown("SuccessEffect/Shower"));

    Tap();
    const Texts events = ReportedEvents(*this);
    EXPECT_THAT(events, IsSupersetOf({StartsWith("design Upgrade:Income 4."), StartsWith("design Upgrade:Speed "),
                                      StartsWith("design Upgrade:Boost ")}));
    // Reports count levels from 0, while the label on the screen counts from 1.
    EXPECT_EQ(events[1], "progression start Level-0");
    EXPECT_THAT(Texts(events.end() - 2, events.end()),
                ElementsAre("progression complete Level-0", "progression start Level-1"));
}

TEST_F(Game, ARestartKeepsCoinsUpgradesLevelAndPosition) {
    FinishAndContinue();
    BuyIncome();
    BuySpeed();
    Seconds(5.5);
    const std::string coins = Label("Coins");
    const float z = RunnerZ();

    Launch();
    EXPECT_EQ(Engine::Scenes::Active().name, "Level1");
    EXPECT_EQ(Label("LevelNumber"), "Level 2");
    EXPECT_EQ(Label("Coins"), coins);
    EXPECT_EQ(Label("PerTap"), "1.1");
    EXPECT_EQ(Label("Speed/Price"), "$200");
    EXPECT_EQ(Saved().SpeedRate(), 1.05f);
    // The runner covers 5 * 1.05 = 5.25 units a second. A position saved about 0.55 seconds before
    // the restart lies some 2.9 units behind z.
    EXPECT_NEAR(RunnerZ(), z - 0.55f * 5.25f, 0.3f) << "As it was at the last save";
}

TEST_F(Game, ATrackEndsSixUnitsShortAndTogglesAtOnce) {
    for (const auto& [length, nextTrack] : {std::pair(10'000, 1), std::pair(20'000, 0)}) {
        EXPECT_EQ(Element("FinishGate").GetTransform().Position().z, length / 5);
        // Leaves 9 on the distance label, which counts five for each unit of z: (10,000 - 9) / 5 =
        // 1998.2.
        PutRunnerAt(static_cast<float>(length - 9) / 5);
        while (Label("Distance") != "7") Frames();
        EXPECT_FALSE(IsShown("Continue"));
        // At 5 units a second, each of 100 frames takes 0.25 off the distance. Five of them lead
        // from 7 to about 5.75, just past the 6 at which the track ends.
        Frames(5);
        EXPECT_TRUE(*PlayerController::isFinish);
        // Already switched before Continue is pressed, from 0 to 1 on the first round and back on
        // the second.
        EXPECT_EQ(Saved().Levelindex(), nextTrack);

        const float coins = Saved().CurrentCoin();
        Tap(3);
        Seconds(1);
        EXPECT_EQ(Saved().CurrentCoin(), coins);
        EXPECT_FALSE(IsShown("Hand"));
        Continue();
        Frames(2);
        EXPECT_LT(RunnerZ(), 1);
    }
}

TEST_F(Game, TheTrackStepWrapsAStoredTwoOrMoreFirst) {
    struct Case {
        int stored, step, expected;
    };
    // A stored 2 or more counts as 0 before the step is added: 5 and +1 give 1. The result isn't
    // wrapped again, so 2 and -1 give -1.
    for (const Case& each : {Case{0, 1, 1}, Case{1, -1, 0}, Case{2, 1, 1}, Case{5, 1, 1}, Case{2, -1, -1}}) {
        SCOPED_TRACE(fmt::format("{} {:+}", each.stored, each.step));
        Saved().SetLevelindex(each.stored);
        Saved().IncreaseLevelIndex(each.step);
        EXPECT_EQ(Saved().Levelindex(), each.expected);
    }
}

TEST_F(Game, OneFinishPaysAndAdvancesOnceHoweverOftenContinueIsPressed) {
    PutRunnerAt(2000);
    Frames();
    for (int press = 0; press < 3; ++press) {
        UIManager::Instance()->FinishFlip();
        // The second press follows the first within the same frame, the third a frame later.
        // Neither may pay another 300 or move the level on again.
        if (press > 0) Frames();
    }
    Frames(5);
    EXPECT_EQ(Saved().CurrentCoin(), 300);
    EXPECT_EQ(Engine::StoredSettings::GetString("LevelInfo"), R"({"CurrentLevelIndex":1,"FakeLevelIndex":1})");
}

TEST_F(Game, LevelsWrapAroundAndNothingPilesUp) {
    // Counts what a level could leave behind: objects, jobs, subscribers and tweens.
    const auto census = [] {
        return std::vector{Engine::Detail::LiveObjectCount(),
                           Engine::Detail::JobCount(),
                           PlayerController::SetSpeedEvent->SubscriberCount(),
                           UIManager::SetPositionEvent->SubscriberCount(),
                           Upgrade::OnBoost->SubscriberCount(),
                           Engine::MessageBroker::Channel<UpgradeEvents::OnBoost>::Get().event.SubscriberCount(),
                           Engine::Scenes::Loaded().SubscriberCount(),
                           Engine::Detail::TweenCount()};
    };
    std::vector<std::size_t> afterTenLevels;
    for (int level = 1; level <= 50; ++level) {
        Tap();
        FinishAndContinue();
        ASSERT_EQ(Engine::Scenes::Active().name, fmt::format("Level{}", level % 4));
        // The baseline is taken after ten levels, when every scene has been visited. Ten and fifty
        // both leave 2 when divided by 4, so the same level is loaded at both counts.
        if (level == 10) afterTenLevels = census();
    }
    EXPECT_EQ(Label("LevelNumber"), "Level 51");
    EXPECT_EQ(census(), afterTenLevels);
}

TEST_F(Game, OddSavedValuesLeaveItPlayableAndItsLabelsRight) {
    // The game has to be down while its file is replaced, or its own saving could overwrite the
    // values.
    Quit();
    Engine::Files::Replace(DataFile("settings.json"),
                           R"({"levelindex":7,"currentCoin":1e10,"incomeindex":-3,"speedindex":2147483647})");
    Launch();
    EXPECT_EQ(Saved().Levelindex(), 0);
    EXPECT_EQ(Label("Coins"), "10000000000");
    EXPECT_EQ(Label("Speed/Price"), "MAX");
    BuyIncome();
    EXPECT_EQ(Label("Income/Price"), "$40");

    PutRunnerAt(-0x1p30f);
    Frames();
    // The distance is the track length less five times z: 10,000 + 5 * 2^30 = 5,368,719,120. That
    // is beyond 32 bits, and a float couldn't hold it exactly.
    EXPECT_EQ(Label("Distance"), "5368719120");
}

}  // namespace
}  // namespace Vekora::Brisko
