/*
 * Places components from inline JSON, boots, and checks what they do over simulated time. The
 * fixture supplies the shared Crate template and registers the game's types, without which the
 * names in the JSON would not resolve. Problems and log lines are compared as whole lists, so an
 * unexpected extra message fails a test as well. Many expectations depend on the time elapsed
 * since the boot, so adding a frame can change them.
 */
#include "app/modules.h"
#include "engine/sdk/ad_mediation_sdk.h"
#include "engine/sdk/social_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/cameras/runner_camera_controller.h"
#include "game/publisher/pelloran.h"
#include "game/runner/simple_clip_player.h"
#include "game/spare/animatable_ui.h"
#include "game/spare/pooling_manager.h"
#include "support/engine_test.h"
#include "support/interface.h"

namespace Vekora::Brisko {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// The game's components that its own scenes have no use for, each placed from a file.
class Placed : public EngineTest {
protected:
    // Resources come first because the scene may refer to them while it is built. One frame runs
    // after the boot, so tests begin with components that have already been updated.
    void Play(std::string_view objects) {
        AddResource("Crate.json", R"({"object": {"name": "Crate"}})");
        AddScene("Trial", objects);
        Boot();
        Frames();
    }
    void Prepare(Engine::Application& application) override { RegisterModules(application); }

    static Engine::Vector3 PositionOf(std::string_view path) { return Element(path).GetTransform().Position(); }
};

TEST_F(Placed, APoolHandsOutItsObjectsInTurn) {
    Play(R"([{"components": [{"type": "PoolingManager", "pools": [
        {"type": "crate", "template": "Crate", "size": 2}, {"type": "none", "template": "Crate"}]}]}])");
    const auto spawn = [](const char* type) {
        return (*PoolingManager::instance)->SpawnFromPool(type, {1, 2, 3}, Engine::NoRotation);
    };
    const auto first = spawn("crate");
    EXPECT_TRUE(first->IsActive());
    EXPECT_THAT(first->GetTransform().Position(), IsNear({1, 2, 3}));
    // With a size of 2 the second spawn is the other object and the third hands out the first
    // again, although nobody returned it.
    EXPECT_NE(spawn("crate"), first);
    EXPECT_EQ(spawn("crate"), first);
    // A known pool with no objects throws, whereas an unknown type returns null and leaves a
    // warning.
    EXPECT_THROW(spawn("none"), std::logic_error);
    EXPECT_FALSE(spawn("barrel"));
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: type : barrel doesn't exist."));
}

TEST_F(Placed, SceneryFlipsWobblesAndRecycles) {
    Play(R"([
        {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"components": [{"type": "RoadGenerator", "roadTemplate": "Crate"}]},
        {"name": "Buoy", "components": [{"type": "WobblePath", "offset": [1, 0, 0], "amplitude": 2}]},
        {"components": [{"type": "TextureSheet", "sheets": ["#0", "#1", "#2"], "repeatTime": 0.1}],
         "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}]}])");
    std::string shown;
    // The time step sits in the loop's increment, so each pass reads the sheets before time moves
    // on. The first frame has already moved from sheet 0 to 1, hence 1, 2, 0, 1.
    for (int flip = 0; flip < 4; ++flip, Seconds(0.1)) {
        for (const char* sheet : {"0", "1", "2"}) shown += Element(sheet).IsActive() ? sheet : "";
    }
    EXPECT_EQ(shown, "1201");
    // The offset holds x at 1, and y is the amplitude 2 times a sine of the running time, so this
    // value depends on the four waits above.
    EXPECT_THAT(PositionOf("Buoy"), IsNear({1, 2 * std::sin(4.1f), 0}));

    EXPECT_THAT(PositionOf("Crate"), IsNear({0, 0, 0}));
    // The eye moves from -10 to -4, which is enough for the road piece to be moved on from 0 to 5.
    Element("Eye").GetTransform().SetPosition({0, 0, -4});
    Frames();
    EXPECT_THAT(PositionOf("Crate"), IsNear({0, 0, 5}));
}

TEST_F(Placed, APanelPopsInSlidesAndTakesItsParentAlongWhenItLeaves) {
    Play(R"([{"name": "Holder", "components": [{"type": "Canvas"}], "children": [{"name": "Panel", "components": [
        {"type": "RectTransform", "at": [5, 7], "size": [200, 100]}, {"type": "EventTrigger"},
        {"type": "PopUI", "isDestroyAfterExit": true}]}]}])");
    const auto panel = Element("Panel").GetComponent<PopUI>();
    const auto rect = panel->GetComponent<Engine::RectTransform>();
    panel->PlayInstantExitAnimation();
    Frames();
    EXPECT_FALSE(IsShown("Panel"));

    panel->PlayEnterAnimation();
    panel->MoveAnimationOneUnit(PopUI::Axis::left, 0.3f);
    // Eight frames in, the enter animation is still running and the panel must not take input;
    // after 30 frames it must.
    Frames(8);
    EXPECT_FALSE(panel->GetComponent<Engine::EventTrigger>()->IsEnabled());
    Frames(22);
    EXPECT_TRUE(panel->GetComponent<Engine::EventTrigger>()->IsEnabled());
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(1, 1, 0));
    // One unit to the left is the panel's width, and it replaces x instead of being added to it: x
    // becomes -200, not 5 - 200 = -195. The y of 7 stays.
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(-200, 7));
    // The point is the panel's centre, counted from a screen centre of 270, 480: 270 - 200 = 70
    // and 480 + 7 = 487.
    EXPECT_TRUE(rect->ContainsScreenPoint({70, 487})) << "Its flat scale must not make it untouchable";

    panel->PlayExitAnimation();
    Seconds(0.3);
    // The test looks for the parent, because leaving destroys the holder together with the panel.
    EXPECT_FALSE(Engine::World::Find("Holder"));
}

TEST_F(Placed, APanelEndsWhereItsLatestAnimationSendsIt) {
    Play(R"([{"name": "Holder", "components": [{"type": "Canvas"}], "children": [{"name": "Panel", "components": [
        {"type": "RectTransform", "at": [5, 7], "size": [200, 100]}, {"type": "EventTrigger"},
        {"type": "PopUI", "isDestroyAfterExit": true}]}]},
        {"name": "Shelf", "components": [{"type": "Canvas"}], "children": [{"name": "Stays", "components": [
        {"type": "RectTransform"}, {"type": "EventTrigger"}, {"type": "PopUI"}]}]}])");
    const auto panel = Element("Panel").GetComponent<PopUI>();
    const auto rect = panel->GetComponent<Engine::RectTransform>();
    panel->PlayEnterAnimation();
    panel->MoveAnimation({300, 0});
    Frames(5);
    // Both running animations are overruled midway: the instant exit beats the enter, and the
    // reset beats the move and returns to the starting place 5, 7. The long wait gives a leftover
    // animation time to show itself.
    panel->PlayInstantExitAnimation();
    panel->ResetMoveAnimation(0.1f);
    Seconds(1);
    EXPECT_FALSE(IsShown("Panel"));
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(5, 7));

    panel->PlayEnterAnimation();
    Seconds(1);
    // These calls share one frame, so each must cancel its predecessor of the same kind. The later
    // move sets y to the height of 100, while x returns to 5 and not to 300.
    panel->PlayExitAnimation();
    panel->PlayEnterAnimation();
    panel->MoveAnimation({300, 0});
    panel->MoveAnimationOneUnit(PopUI::Axis::up, 0.1f);
    Seconds(1);
    ASSERT_TRUE(Engine::World::Find("Holder")) << "The exit's end must not come after the enter";
    EXPECT_TRUE(IsShown("Panel"));
    EXPECT_TRUE(panel->GetComponent<Engine::EventTrigger>()->IsEnabled());
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(5, 100));

    // An instant exit does not stop an exit from ending, even one that comes before the enter's trigger is on.
    const auto stays = Element("Stays").GetComponent<PopUI>();
    // One panel destroys itself after its exit and the other merely hides, so both ways of ending
    // are covered.
    for (const auto& each : {panel, stays}) each->PlayEnterAnimation();
    Frames(3);
    for (const auto& each : {panel, stays}) each->PlayExitAnimation();
    Frames(3);
    for (const auto& each : {panel, stays}) each->PlayInstantExitAnimation();
    Seconds(1);
    // The first panel is gone with its holder from here on, so just the second one can still be
    // asked for its state.
    EXPECT_FALSE(Engine::World::Find("Holder"));
    EXPECT_FALSE(IsShown("Stays"));
    EXPECT_FALSE(stays->GetComponent<Engine::EventTrigger>()->IsEnabled());
}

TEST_F(Placed, TheClipPlayerFadesByTheLengthOfANamedClipAndGivesAMixerItsSpeed) {
    AddResource("Idle.json", R"({"type": "AnimationClip", "length": 1, "loop": true})");
    AddResource("Dash.json", R"({"type": "AnimationClip", "length": 1.5, "loop": true})");
    Play(R"([{"name": "Body", "components": [{"type": "ClipPlayback"},
        {"type": "SimpleClipPlayer", "_playback": "#", "_clips": ["Idle", "Dash"], "_playDefault": true}]}])");
    const auto player = Element("Body").GetComponent<SimpleClipPlayer>();
    const auto playback = player->GetComponent<Engine::ClipPlayback>();
    const auto idle = player->GetAnimationClipByName("Idle"), dash = player->GetAnimationClipByName("Dash");
    // Clip names are matched with their case, so this call leaves the default Idle playing.
    player->PlayAnimation("dash");
    EXPECT_EQ(player->GetCurrentAnimationName(), "Idle");

    player->PlayAnimation("Dash");
    Seconds(0.15);
    // Half the weight after 0.15 seconds means a fade of 0.3, a fifth of Dash's length of 1.5. A
    // fifth of Idle's length would be 0.2 and give a weight of 0.75.
    EXPECT_NEAR(playback->Play(dash, 1)->Weight(), 0.5, 1e-4);

    const Engine::LinearMixer mixer{{{idle, 0}, {dash, 1}}};
    player->PlayMixer(mixer, 2);
    EXPECT_EQ(playback->Play(mixer)->Speed(), 2);
    // A mixer does not change the current name, which remains that of the last clip played.
    EXPECT_EQ(player->GetCurrentAnimationName(), "Dash");
}

TEST_F(Placed, TheRunnerCameraWaitsUntilToldAndKeepsToItsAxes) {
    Play(
        R"([{"name": "Target", "position": [2, 7, 30]}, {"name": "Eye", "components": [{"type": "RunnerCameraController",
        "target": "#Target", "camData": {"type": "RunnerCameraControllerData", "alongY": "Ignore"}}]}])");
    Seconds(1);
    EXPECT_THAT(PositionOf("Eye"), IsNear({0, 0, 0}));
    Element("Eye").GetComponent<RunnerCameraController>()->SetState(RunnerCameraState::FOLLOW);
    Seconds(5);
    // The camera takes x from the target, ignores its height of 7, and settles 5 behind it: 30 - 5
    // = 25. The tolerance allows for an approach that has not quite ended.
    EXPECT_THAT(PositionOf("Eye"), IsNear({2, 0, 25}, 0.01f));
}

TEST_F(Placed, TheSimpleRankCountsOpponentsOnly) {
    AddResource("Opponent.json", R"({"object": {"components": [{"type": "RigidBody", "hasGravity": false},
        {"type": "SkinnedMeshRenderer"}, {"type": "MeshRenderer"},
        {"type": "AIController", "aiMesh": "#", "aiShadow": "#", "trailVisible": "#Trail"}], "children": [{"name": "Trail"}]}})");
    Play(R"([{"name": "You"}, {"name": "A", "template": "Opponent", "position": [0, 0, 9]}, {"template": "Opponent"},
        {"name": "OfA", "components": [{"type": "Text"}, {"type": "RankTextUpdater", "rankText": "#", "mainCharacter": "#A"}]},
        {"name": "OfYou", "components": [{"type": "Text"}, {"type": "RankTextUpdater", "rankText": "#", "mainCharacter": "#You"}]}])");
    Seconds(1);
    EXPECT_EQ(Label("OfA"), "Player:1");
    // Two opponents are ahead, so You comes third. You itself is no opponent, and the one that
    // starts level with it at 0 counts as ahead after the second.
    EXPECT_EQ(Label("OfYou"), "Player:3");
}

TEST_F(Placed, ThePublisherStartsBothSdksOnceAndKeepsItsKeyOutOfTheLog) {
    struct KeyedSdk : Engine::AdMediationSdk {
        void SetSdkKey(const std::string& given) override { key = given; }
        std::string key;
    };
    appSettings.Set("adMediationSdkKey", "secret");
    Boot();
    // The replacement has to be in place after the boot but before the first frame, since the
    // publisher passes on its key during the frames that follow.
    const auto& ads = Engine::AdMediationSdk::Replace<KeyedSdk>();
    Frames(3);
    EXPECT_EQ(ads.key, "secret");
    EXPECT_EQ(Engine::SocialSdk::Current().ActivationCount(), 1);
    EXPECT_THAT(TakeInformation(),
                ElementsAre("[Pelloran] Ad Mediation initialized", "[Pelloran] Social SDK initialized"));

    // A second publisher does not survive its own creation, so the returned reference is already
    // empty.
    EXPECT_FALSE(Spawn<Pelloran>());
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: Instance of Pelloran already exists!"));
}

TEST_F(Placed, APublisherInTheFirstSceneMayLeaveTheSocialSdkOut) {
    Play(R"([{"name": "Pelloran", "components": [{"type": "Pelloran", "_alsoInitializeSocialSdk": false}]}])");
    Frames(3);
    // A publisher created with the default settings would have logged a line for the social SDK
    // too.
    EXPECT_THAT(TakeInformation(), ElementsAre("[Pelloran] Ad Mediation initialized"));
}

}  // namespace
}  // namespace Vekora::Brisko
