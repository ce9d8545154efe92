/*
 * Plays whole runs of the level loop and checks what they leave behind: the active scene, the
 * stored records, the messages heard and the problems logged. `Build` lays out the boot scene and
 * the levels and has to come before the launch. Advances go in as messages on the bus, and frames
 * must run before their result can be read. The store outlives a restart, so a second `Launch`
 * goes on from what the first run saved.
 */
#include <fmt/format.h>

#include "levels/loop/dax_level_load_service.h"
#include "levels_test.h"
#include "support/analytics_file.h"

namespace Vekora::Level {
namespace {

using Testing::ReportedEvents;
using VekMessageBus::Publish;

class LevelLoop : public LevelsTest {
protected:
    void Prepare(Engine::Application& application) override {
        LevelsTest::Prepare(application);
        // Emptying `planted` while writing it keeps a later launch in the same test from putting
        // the old record back over the one saved since.
        for (const auto& [key, text] : std::exchange(planted, {})) Engine::StoredSettings::SetString(key, text);
    }

    void Build(const Texts& scenes, const std::string& loaderFields = "") {
        AddBootScene(loaderFields);
        for (const std::string& name : scenes) AddScene(name);
    }

    void Launch() {
        Restart();
        Frames(BootFrames);
    }

    /// The scene that each advance leads to.
    Texts Advance(int count) {
        Texts scenes;
        for (int i = 0; i < count; ++i) {
            Publish(DaxLevelEvents::OnLoadNext());
            Frames(2);
            scenes.push_back(SceneName());
        }
        return scenes;
    }

    static std::string Record(int current, int advances) {
        return fmt::format(R"({{"CurrentLevelIndex":{},"FakeLevelIndex":{}}})", current, advances);
    }
    static std::string NotFound(int index, const char* where = "level scenes indexes") {
        return fmt::format("error: Couldn't load level at index '{}' because of not found in {}", index, where);
    }

    std::map<std::string, std::string> planted;  ///< Stored settings for the next launch to find.
};

TEST_F(LevelLoop, AdvancesWrapsSkipsTutorialsAndResumesAfterARestart) {
    // `Level` and `Level2b` do not end in a number, so they are no levels. The others sit at the
    // index in their names: five advances from 0 go to 1, 2, 3, then past the tutorial to 1 and 2,
    // which stores index 2 with 5 advances.
    Build({"TutorialLevel0", "Level", "Level1", "Level2b", "BonusLevel2", "Level3"});
    Launch();
    EXPECT_EQ(SceneName(), "TutorialLevel0");
    EXPECT_EQ(Stored("LevelInfo"), Record(0, 0));
    EXPECT_EQ(Stored("UserInfo"), R"({"UserName":"You"})");

    EXPECT_THAT(Advance(5), ElementsAre("Level1", "BonusLevel2", "Level3", "Level1", "BonusLevel2"));
    EXPECT_EQ(Stored("LevelInfo"), Record(2, 5));

    Launch();
    EXPECT_EQ(SceneName(), "BonusLevel2");
    EXPECT_THAT(Advance(2), ElementsAre("Level3", "Level1"));
}

TEST_F(LevelLoop, TheSavedLevelCanWaitAndTutorialsCanComeAgain) {
    Build({"TutorialLevel0", "Level1"},
          R"(, "WillSkipTutorialLevelsTheNextTime": false, "InitialStartLevelDelaySeconds": 2)");
    planted["LevelInfo"] = Record(1, 5);
    Boot();
    Engine::Time::SetScale(0.5f);
    // The delay counts game time: at half speed 3.9 s make 1.95 s, just short of the 2 s set
    // above, and 0.2 s more make 2.05 s.
    Seconds(3.9);
    EXPECT_EQ(SceneName(), "Boot");
    Seconds(0.2);
    EXPECT_EQ(SceneName(), "Level1");
    EXPECT_THAT(Advance(2), ElementsAre("TutorialLevel0", "Level1"));
}

TEST_F(LevelLoop, AnnouncesLevelsAndReportsThemByTheNumberOfAdvances) {
    Build({"Level0"});
    Boot();
    // No frame has run since `Boot`, so these subscriptions still catch the first load.
    Texts heard;
    VekMessageBus::OnEvent<DaxLevelEvents::OnLoad>().Subscribe(
        Engine::Detached, [&](const auto& message) { heard.push_back("+" + message.LevelScene->Name); });
    VekMessageBus::OnEvent<DaxLevelEvents::OnUnLoad>().Subscribe(
        Engine::Detached, [&](const auto& message) { heard.push_back("-" + message.LevelScene->Name); });
    VekMessageBus::OnEvent<DaxLevelEvents::OnEnd>().Subscribe(Engine::Detached,
                                                              [&](const auto&) { heard.push_back("end"); });
    Frames(BootFrames);

    Publish(DaxLevelEvents::OnStart());
    Publish(DaxLevelEvents::OnFail());
    Publish(DaxLevelEvents::OnRestart());
    Frames(2);
    Publish(DaxLevelEvents::OnSuccess());
    Advance(1);
    Publish(DaxLevelEvents::OnStart());

    EXPECT_THAT(heard, ElementsAre("+Level0", "end", "-Level0", "+Level0", "end", "-Level0", "+Level0"));
    // With a single level an advance loads the same scene again, yet the report moves from Level-0
    // to Level-1.
    EXPECT_THAT(ReportedEvents(*this), ElementsAre("start", "progression start Level-0", "progression fail Level-0",
                                                   "progression complete Level-0", "progression start Level-1"));
}

TEST_F(LevelLoop, WithOnlyTutorialsTheSecondPassFailsAndQuitStillSaves) {
    Build({"TutorialLevel0", "TutorialLevel1"});
    Launch();
    EXPECT_THAT(Advance(1), ElementsAre("TutorialLevel1"));
    EXPECT_THAT([this] { Advance(1); }, Testing::ThrowsWith("All levels is tutorial and you're trying to skip."));
    EXPECT_EQ(Stored("LevelInfo"), Record(1, 1));
    // The advance that threw stored nothing, but in memory it had already moved on to index 0 and
    // 2 advances; ending that run writes this out.
    Launch();
    EXPECT_EQ(Stored("LevelInfo"), Record(0, 2));
}

TEST_F(LevelLoop, AnyStoredRecordLeadsIntoALevel) {
    Build({"Level0", "Level1"});
    const std::string damaged = "error: The stored \"LevelInfo\" cannot be read";
    // A missing field counts as 0 and an unknown one is ignored. An index outside the two levels
    // falls back to the first level but keeps its count, so 30 becomes 31, while INT_MAX stays as
    // it is instead of overflowing. Text that is cut short or holds the wrong type starts afresh
    // from 0 and 0.
    const struct {
        std::string stored, afterwards, problem;
    } cases[] = {{R"({"FakeLevelIndex":4,"Other":[]})", Record(1, 5), ""},
                 {"null", Record(1, 1), ""},
                 {Record(7, 30), Record(1, 31), NotFound(7)},
                 {Record(-1, INT_MAX), Record(1, INT_MAX), NotFound(-1)},
                 {R"({"CurrentLevelIndex":1)", Record(1, 1), damaged},
                 {R"({"CurrentLevelIndex":"one"})", Record(1, 1), damaged}};
    for (const auto& [stored, afterwards, problem] : cases) {
        SCOPED_TRACE(stored);
        planted["LevelInfo"] = stored;
        Launch();
        EXPECT_EQ(SceneName(), "Level0");
        Advance(1);
        EXPECT_EQ(Stored("LevelInfo"), afterwards);
        if (!problem.empty()) {
            EXPECT_THAT(TakeProblems(), ElementsAre(testing::StartsWith(problem)));
        }
    }
}

TEST_F(LevelLoop, SavingBeforeTheRecordsAreReadLosesNothing) {
    Build({"Level0", "Level1"});
    planted = {{"LevelInfo", Record(1, 9)}, {"UserInfo", R"({"UserName":"Ann"})"}};
    Boot();
    // Had these saves written default values over the planted records, the next launch would open
    // Level0 for a user named You.
    DaxLevelInfoService::Instance()->Save();
    DaxUserInfoService::Instance()->Save();
    Launch();
    EXPECT_EQ(SceneName(), "Level1");
    EXPECT_EQ(DaxUserInfoService::Instance()->UserInfo()->UserName, "Ann");
}

TEST_F(LevelLoop, ABuildWithoutLevelsSaysSo) {
    // The number is beyond INT_MAX, so the scene is left out and no level remains. The launch and
    // the advance report one error each, and the advance is not counted.
    Build({"Level99999999999"});
    Launch();
    EXPECT_THAT(Advance(1), ElementsAre("Boot"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("warning: The scene 'Level99999999999' is left out"),
                                            NotFound(0, "build settings"), NotFound(0, "build settings")));
    EXPECT_EQ(Stored("LevelInfo"), Record(0, 0));
}

TEST_F(LevelLoop, MisnumberedLevelsNeitherCrashNorHang) {
    // No scene has the number 0 or 1, so the launch and the first advance stay in the boot scene.
    // From then on Level6 follows itself, the tutorial being passed over.
    Build({"TutorialLevel5", "Level6"});
    planted["LevelInfo"] = Record(0, 8);
    Launch();
    EXPECT_EQ(SceneName(), "Boot");
    EXPECT_THAT(Advance(3), ElementsAre("Boot", "Level6", "Level6"));
    EXPECT_THAT(TakeProblems(), ElementsAre(NotFound(0), NotFound(1)));
}

}  // namespace
}  // namespace Vekora::Level
