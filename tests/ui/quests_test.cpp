/*
 * Runs the quest system from asset files to saved files. `Begin` writes the quest "Hut" with the
 * given conditions and goals, boots and runs a frame, after which tests open gates and reach goals
 * on the loaded assets. What the message bus carries is recorded as lines of text, which
 * `TakeMessages` hands over and empties. `Restart` shows what the saved files keep, and
 * `ReloadScene` what happens when a new scene meets the same live assets.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "config/config_module.h"
#include "config/services/vek_custom_asset_config_load_service.h"
#include "core/messages/vek_message_bus.h"
#include "core/reflection/vek_type_util.h"
#include "engine/assets/resources.h"
#include "support/engine_test.h"
#include "ui/quests/vek_quest_manager.h"
#include "ui/ui_module.h"

namespace Testing {
namespace {

using namespace Vekora;
using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

// A condition that the test opens by hand. `isOpen` is described as a field so that an asset file
// can set it.
struct Gate : VekCondition {
    static void Describe(Engine::TypeOf<Gate>& type) { type.Field("isOpen", &Gate::isOpen); }
    bool Check() override { return isOpen; }
    void Open() {
        // Set before the notification, so that a listener that calls `Check` in response already
        // sees the gate open.
        isOpen = true;
        InvokeOnMet();
    }
    using VekCondition::Quest;

    bool isOpen = false;
};

// A goal that the test moves forward. Storing the amount and judging it are separate steps: one
// test sets only the amount, to have a goal that is reached but not yet completed.
struct Count : VekGoal {
    void Reach(int amount) {
        CurrentAmount().SetValue(amount);
        Evaluate();
    }
};

class Quests : public EngineTest {
protected:
    Quests() {
        AddScene("Town", R"([{"components": [{"type": "VekQuestManager"}]}])");
        AddResource("Scroll.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        AddResource("Open.json", R"({"type": "Gate", "isOpen": true})");
        AddResource("Shut.json", R"({"type": "Gate"})");
        // The three goals share the `Name` "Gather" and differ only by file. Recorded messages
        // show the asset's name, such as "Wood".
        for (const char* name : {"Wood", "Stone", "Gold"}) {
            AddResource(fmt::format("{}.json", name), R"({"type": "Count", "Name": "Gather", "RequiredAmount": 4})");
        }
    }

    // Runs at every boot, `Restart` included, so each run's messages are heard from before its
    // first scene loads.
    void Prepare(Engine::Application& application) override {
        RegisterConfig(application);
        RegisterUi(application);
        application.AddModule("Tests").Add<Gate, Count>();
        Hear("quest started", &VekQuestEvents::OnStarted::Quest);
        Hear("quest updated", &VekQuestEvents::OnUpdated::Quest);
        Hear("quest completed", &VekQuestEvents::OnCompleted::Quest);
        Hear("started", &VekQuestGoalEvents::OnStarted::Goal);
        Hear("update", &VekQuestGoalEvents::OnUpdate::Goal);
        Hear("completed", &VekQuestGoalEvents::OnCompleted::Goal);
        Hear("skip", &VekQuestGoalEvents::OnSkip::Goal);
    }

    // Both arguments are the inside of a JSON list: `"Open", "Shut"` names two assets, and an
    // empty text gives an empty list. Doubled braces in the format come out as single ones.
    void Begin(std::string_view conditions, std::string_view goals) {
        AddResource("Data/Configuration/Hut.json",
                    fmt::format(R"({{"type": "VekQuest", "Conditions": [{}], "Goals": [{}], "Id": 7,
                                     "Info": {{"icon": "Scroll", "description": "Build"}},
                                     "Reward": {{"Currency": 50}}}})",
                                conditions, goals));
        Boot();
        // Booting runs no frame, so this first one lets the scene's manager set the quest up.
        Frames();
    }
    // The scene gets a new manager while the application, and with it the loaded assets, lives on.
    // A gate that was opened stays open, unlike after `Restart`.
    void ReloadScene() {
        Engine::Scenes::Load("Town");
        Frames();
    }

    static Ref<VekQuest> Hut() { return Engine::Resources::Load<VekQuest>("Data/Configuration/Hut"); }
    static Ref<Count> Goal(std::string_view name) { return Engine::Resources::Load<Count>(name); }
    static Ref<Gate> Shut() { return Engine::Resources::Load<Gate>("Shut"); }
    static std::vector<Ref<IVekQuest>> Active() { return VekQuestManager::Instance()->ActiveQuests(); }
    // The raw text of the file in which an asset's values are saved. It asks the same service for
    // the path and settings, so it reads where the game writes.
    static std::string Saved(const Ref<Engine::Object>& asset) {
        const StorageSettingsRef settings = VekCustomAssetConfigLoadService::Instance()->Config();
        return VekCustomAssetConfigLoadServiceConfigReader(settings).Read(settings->GetFilePath(*asset, {})).value();
    }
    Texts TakeMessages() { return std::exchange(messages, {}); }

private:
    // `subject` points to the member of the message that holds its quest or goal. One function can
    // thus record every kind: a started message about Wood becomes "Wood started".
    template <class Message, class Subject>
    void Hear(const char* what, Subject Message::* subject) {
        VekMessageBus::OnEvent<Message>().Subscribe(Engine::Detached, [=, this](const Message& message) {
            messages.push_back(fmt::format("{} {}", Ref<Engine::Object>(message.*subject)->Name(), what));
        });
    }

    Texts messages;
};

TEST_F(Quests, AQuestWaitsForItsConditionsAndGoesOnAfterARestart) {
    Begin(R"("Open", "Shut")", R"("Wood", "Stone")");
    Texts events;
    Hut()->OnMet().Subscribe(Hut(), [&](IVekCondition&) { events.emplace_back("met"); });
    Hut()->OnStart().Subscribe(Hut(), [&](IVekQuest&) { events.emplace_back("start"); });
    // One gate is open and the other shut, and the quest needs both.
    EXPECT_FALSE(Hut()->Check());
    EXPECT_EQ(Shut()->Quest(), Hut());
    EXPECT_THAT(Active(), IsEmpty());

    Shut()->Open();
    EXPECT_TRUE(Hut()->Check());
    EXPECT_THAT(events, ElementsAre("met", "start"));
    // The first goal starts before the quest announces its own start.
    EXPECT_THAT(TakeMessages(), ElementsAre("Wood started", "Hut quest started"));
    EXPECT_THAT(Active(), ElementsAre(Hut()));

    Goal("Wood")->Reach(4);
    // Completing Wood moves the quest on at once, so Stone has started before Wood's own
    // "completed" goes out. The order is part of what is tested.
    EXPECT_THAT(TakeMessages(),
                ElementsAre("Wood update", "Stone update", "Hut quest updated", "Stone started", "Wood completed"));
    Goal("Stone")->Reach(2);

    Restart();
    Frames();
    // Drops whatever the new boot announced, so that the next check covers only what follows.
    TakeMessages();
    EXPECT_TRUE(Hut()->IsActive().Value());
    // Wood is at 4 of 4 and Stone at 2 of 4, so the mean is (1 + 0.5) / 2 = 0.75.
    EXPECT_EQ(Hut()->EvaluatePercent(), 0.75f);
    EXPECT_TRUE(Hut()->Info().Value().Icon()) << "The icon is not in the file, and must not be lost to the restoring";
    // The gate's state comes from its asset file, so it is shut again in the new run. Opening it
    // starts the quest at Stone, the goal it had come to.
    Shut()->Open();
    Goal("Stone")->Reach(6);
    EXPECT_THAT(TakeMessages(), ElementsAre("Stone started", "Hut quest started", "Stone update", "Hut quest updated",
                                            "Hut quest completed", "Stone completed"));
    EXPECT_THAT(Active(), IsEmpty());
    EXPECT_FALSE(Hut()->IsActive().Value());
    // Progress is not capped at the required amount: (4/4 + 6/4) / 2 = 1.25.
    EXPECT_EQ(Hut()->EvaluatePercent(), 1.25f);
}

TEST_F(Quests, TheFilesHoldExactlyTheSavedValues) {
    Begin(R"("Open")", R"("Wood")");
    // One of four leaves the goal unfinished, so the files show an active quest with nothing
    // completed.
    Goal("Wood")->Reach(1);
    const std::string info = R"({"description":"Build","isHide":false})";
    const std::string no = R"({"Value":false,"HasValue":true})", fifty = R"({"Value":50,"HasValue":true})";
    const std::string reward = R"({"IsCollected":)" + no + R"(,"Currency":)" + fifty +
                               R"(,"<IsCollected>k__BackingField":)" + no + R"(,"<Currency>k__BackingField":)" + fifty +
                               "}";
    // The comparison is of exact text, so the order of the keys counts too. Info and reward are
    // written twice, under "Value" and "value", which is why the arguments are numbered.
    EXPECT_EQ(Saved(Hut()), fmt::format(R"({{"<Info>k__BackingField":{{"Value":{0},"HasValue":true,"value":{0}}},)"
                                        R"("<Id>k__BackingField":{{"Value":7,"HasValue":true}},)"
                                        R"("<IsGivenReward>k__BackingField":{2},)"
                                        R"("<Reward>k__BackingField":{{"Value":{1},"HasValue":true,"value":{1}}},)"
                                        R"("<IsCompleted>k__BackingField":{2},)"
                                        R"("<IsActive>k__BackingField":{{"Value":true,"HasValue":true}},)"
                                        R"("name":"Hut","hideFlags":0}})",
                                        info, reward, no));
    EXPECT_EQ(Saved(Goal("Wood")), R"({"<Name>k__BackingField":{"Value":"Gather","HasValue":true},)"
                                   R"("<Description>k__BackingField":{"Value":"","HasValue":true},)"
                                   R"("<RequiredAmount>k__BackingField":{"Value":4,"HasValue":true},)"
                                   R"("<IsCompleted>k__BackingField":{"Value":false,"HasValue":true},)"
                                   R"("<CurrentAmount>k__BackingField":{"Value":1,"HasValue":true},)"
                                   R"("name":"Wood","hideFlags":0})");
}

// Each change is the only one before the restart, so the file holds it only if that value saves on its own.
TEST_F(Quests, EachSavedValueSavesItsOwnChange) {
    // `change` runs before the restart and `isKept` after it. Both fetch the asset anew at each
    // call, as the restart replaces the application it was loaded in.
    struct Case {
        const char* value;
        std::function<void()> change;
        std::function<bool()> isKept;
    };
    const auto reward = std::make_shared<VekQuestReward>();
    reward->Currency().SetValue(70);
    const Case cases[] = {
        {"Id", [] { Hut()->Id().SetValue(8); }, [] { return Hut()->Id().Value() == 8; }},
        {"Info", [] { Hut()->Info().SetValue({{}, "Rebuild", true}); },
         [] { return Hut()->Info().Value().Description() == "Rebuild" && Hut()->Info().Value().IsHide(); }},
        {"IsGivenReward", [] { Hut()->IsGivenReward().SetValue(true); }, [] { return Hut()->IsGivenReward().Value(); }},
        {"Reward", [&] { Hut()->Reward().SetValue(reward); },
         [] { return Hut()->Reward().Value()->Currency().Value() == 70; }},
        {"IsCompleted", [] { Hut()->IsCompleted().SetValue(true); }, [] { return Hut()->IsCompleted().Value(); }},
        {"IsActive", [] { Hut()->IsActive().SetValue(true); }, [] { return Hut()->IsActive().Value(); }},
        {"goal's Name", [] { Goal("Wood")->Name().SetValue("Haul"); },
         [] { return Goal("Wood")->Name().Value() == "Haul"; }},
        {"goal's Description", [] { Goal("Wood")->Description().SetValue("Four logs"); },
         [] { return Goal("Wood")->Description().Value() == "Four logs"; }},
        {"goal's RequiredAmount", [] { Goal("Wood")->RequiredAmount().SetValue(6); },
         [] { return Goal("Wood")->RequiredAmount().Value() == 6; }},
        {"goal's IsCompleted", [] { Goal("Wood")->IsCompleted().SetValue(true); },
         [] { return Goal("Wood")->IsCompleted().Value(); }},
        {"goal's CurrentAmount", [] { Goal("Wood")->CurrentAmount().SetValue(3); },
         [] { return Goal("Wood")->CurrentAmount().Value() == 3; }},
    };
    // A quest without conditions does not start by itself, so an active state found after the
    // restart can only come from the change made here.
    Begin("", R"("Wood")");
    // The cases share one data folder, so earlier changes are still in the files when a later one
    // runs.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value);
        each.change();
        Restart();
        Frames();
        EXPECT_TRUE(each.isKept());
    }
}

TEST_F(Quests, ARewardIsSavedWhenItIsReplacedButNotWhenItChangesWithin) {
    Begin("", "");
    const std::string before = Saved(Hut());
    // The amount changes inside the reward that the quest already holds, which does not write the
    // file.
    Hut()->Reward().Value()->Currency().SetValue(60);
    EXPECT_EQ(Saved(Hut()), before);

    const auto richer = std::make_shared<VekQuestReward>();
    richer->Currency().SetValue(70);
    // The reward is emptied first; a value set after that must still be saved.
    Hut()->SetReward({});
    Hut()->Reward().SetValue(richer);
    Restart();
    Frames();
    EXPECT_EQ(Hut()->Reward().Value()->Currency().Value(), 70);
}

TEST_F(Quests, EachSceneConstructsAgainButNothingIsHeardTwice) {
    Begin(R"("Shut")", R"("Wood")");
    // The quest is now constructed a second time on the same assets. If the first listeners were
    // still attached, the start would be heard twice.
    ReloadScene();
    Shut()->Open();
    // Meets the condition again while the quest is already active, which must start nothing.
    Shut()->Open();
    EXPECT_THAT(TakeMessages(), ElementsAre("Wood started", "Hut quest started"));

    ReloadScene();
    // The new scene's manager lists the active quest again without the gate being touched.
    EXPECT_THAT(Active(), ElementsAre(Hut()));
    int updates = 0, completions = 0;
    Hut()->OnUpdate().Subscribe(Hut(), [&](IVekQuest&) { ++updates; });
    Hut()->OnComplete().Subscribe(Hut(), [&](IVekQuest&) { ++completions; });
    Goal("Wood")->Reach(1);
    EXPECT_EQ(updates, 1);
    Goal("Wood")->Reach(4);
    EXPECT_EQ(completions, 1);

    TakeMessages();
    ReloadScene();
    // A finished quest announces its completion once more in a new scene, but neither it nor its
    // goal starts again.
    EXPECT_THAT(TakeMessages(), ElementsAre("Hut quest completed"));
}

TEST_F(Quests, AGoalThatWasReachedAheadOfItsTurnIsPassedOver) {
    Begin(R"("Open")", R"("Wood", "Stone", "Gold")");
    // Only the amount is set, without evaluating, so Stone is reached while it is still Wood's
    // turn.
    Goal("Stone")->CurrentAmount().SetValue(4);
    TakeMessages();
    Goal("Wood")->Skip();
    // Stone completes as soon as its turn comes, without a "started", and Gold takes over. Wood's
    // own messages come last because the quest moves on while Wood is still completing.
    EXPECT_THAT(TakeMessages(), ElementsAre("Stone update", "Stone completed", "Gold update", "Hut quest updated",
                                            "Gold started", "Wood completed", "Wood skip"));

    // Stone is already completed, so skipping it adds no second "completed". Constructed again, it
    // goes through its whole course once more.
    Goal("Stone")->Skip();
    Goal("Stone")->Construct({});
    Goal("Stone")->Evaluate();
    EXPECT_THAT(TakeMessages(), ElementsAre("Stone skip", "Stone started", "Stone update", "Stone completed"));
}

TEST_F(Quests, WithoutConditionsAQuestIsListedButNeverStarted) {
    Begin("", "");
    EXPECT_THAT(Active(), IsEmpty());
    // The same quest twice and an empty reference: the repeat adds no second entry, and the empty
    // one is ignored.
    for (const Ref<IVekQuest> quest : {Hut(), Hut(), {}}) VekQuestManager::Instance()->StartQuest(quest, 0);
    EXPECT_THAT(Active(), ElementsAre(Hut()));
    EXPECT_THAT(TakeMessages(), IsEmpty());
    // With no goals the mean is zero divided by zero.
    EXPECT_TRUE(std::isnan(Hut()->EvaluatePercent()));
}

TEST_F(Quests, ADelayedStartComesOnTimeUnlessTheManagerIsGone) {
    Begin(R"("Shut")", "");
    // Sets the flag without notifying, so the quest does not start now and the delayed call alone
    // can set it off.
    Shut()->isOpen = true;
    VekQuestManager::Instance()->StartQuest(Hut(), 1);
    // Frames last 10 milliseconds, so this is 99 of them. The next one reaches the full second.
    Seconds(0.99);
    EXPECT_THAT(TakeMessages(), IsEmpty());
    Frames();
    // The quest has no goals, so its start leads straight to completion.
    EXPECT_THAT(TakeMessages(), ElementsAre("Hut quest completed"));

    VekQuestManager::Instance()->StartQuest(Hut(), 1);
    // Destroyed with a start still pending. Two seconds is well past the delay, so a surviving
    // timer would show.
    Engine::Destroy(VekQuestManager::Instance());
    Seconds(2);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Quests, AConditionWithoutAQuestSaysSo) {
    Boot();
    // A goal is passed where the quest is looked for. The gate reports one error and is left
    // without a quest.
    Shut()->Construct({Goal("Wood"), {}});
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Testing.Gate not constructed. Can't find Quest!"));
    EXPECT_FALSE(Shut()->Quest());
}

// Whatever looks for the messages by their root, or names one in a file, finds those of the quests and their goals.
TEST_F(Quests, TheMessagesAreTypesOfTheUiModule) {
    Boot();
    // Nested types are named with dots, and the list must hold exactly these seven in this order.
    EXPECT_THAT(Reflection::VekTypeUtil::GetTypesAsString<VekBaseEvent>().ToVector(),
                ElementsAre("Vekora.VekQuestEvents.OnStarted", "Vekora.VekQuestEvents.OnUpdated",
                            "Vekora.VekQuestEvents.OnCompleted", "Vekora.VekQuestGoalEvents.OnStarted",
                            "Vekora.VekQuestGoalEvents.OnUpdate", "Vekora.VekQuestGoalEvents.OnCompleted",
                            "Vekora.VekQuestGoalEvents.OnSkip"));
    // The type that encloses the goal messages can be found by name as well.
    EXPECT_NE(Reflection::VekTypeUtil::GetType("Vekora.VekQuestGoalEvents"), nullptr);
}

}  // namespace
}  // namespace Testing
