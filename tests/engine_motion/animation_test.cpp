/*
 * Builds small clips as JSON resources, plays them on a doll with one leg and reads the leg's
 * transform back to check the timing, blending and events of animation. Clips have to be added
 * before the scene boots; the helpers then fetch the leg and the playback component that the tests
 * share. Clips run either by themselves through ClipAnimation, by hand through ClipPlayback, or
 * from the states of an Animator. Time advances in fixed frames, so the expected values can be
 * worked out exactly.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Behaviour {
    // Clips call operations by the names given here, so these strings must match the "call" fields
    // of the events below.
    static void Describe(TypeOf<Listener>& type) {
        type.Operation("Hear", &Listener::Hear).Operation("Vanish", &Listener::Vanish);
    }

    void Hear(int number) { heard.push_back(number); }
    // Takes the whole doll away, leg included, while the clip that raised the event is still being
    // played.
    void Vanish() { DestroyImmediately(GetSceneObject()); }

    std::vector<int> heard;
};

class Clips : public EngineTest {
protected:
    // Scenes name components by type, so Listener has to be registered before a scene that
    // contains it is loaded.
    void Prepare(Application& application) override { application.AddModule("Test").Add<Listener>(); }

    void AddClip(const std::string& name, std::string_view fields) {
        AddResource(name + ".json", fmt::format(R"({{"type": "AnimationClip", {}}})", fields));
    }
    /// A loop of one second that holds the leg at that x.
    void AddStance(const std::string& name, int x) {
        // One key is enough to hold a value for the whole lap. Doubled braces come out of fmt as
        // single ones.
        AddClip(name, fmt::format(R"("length": 1, "loop": true,
            "tracks": [{{"path": "Leg", "member": "position.x", "keys": [[0, {}]]}}])",
                                  x));
    }
    void BootWith(std::string_view player) {
        // The player sits on the doll and not on the leg, which is why the tracks reach the leg by
        // the path "Leg". The leg rests at y 7, a value the fade test relies on.
        AddScene("Stage", fmt::format(R"([{{"name": "Doll", "components": [{{"type": "Listener"}}, {}], "children": [
            {{"name": "Leg", "position": [0, 7, 0], "components": [{{"type": "CanvasGroup"}}, {{"type": "Image"}}]}}]}}])",
                                      player));
        Boot();
        leg = World::Find("Leg")->GetTransform();
        playback = World::FindFirst<ClipPlayback>();
    }
    void BootWithPlayback() { BootWith(R"({"type": "ClipPlayback"})"); }
    // A fade of 0 switches at once; otherwise it is the time in seconds that a full change of
    // weight takes.
    std::shared_ptr<ClipState> Play(const char* name, float fade = 0) {
        return playback->Play(Resources::Load<AnimationClip>(name), fade);
    }
    float X() const { return leg->LocalPosition().x; }

    Ref<Transform> leg;
    Ref<ClipPlayback> playback;
};

TEST_F(Clips, TracksMoveWhatTheyNameAndLetGoAtTheEnd) {
    AddClip("Kick", R"("tracks": [
        {"path": "Leg", "member": "position.x", "interpolation": "Linear", "keys": [[0, 0], [1, 8]]},
        {"path": "Leg", "member": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 64, 0]]},
        {"path": "Leg", "component": "CanvasGroup", "member": "alpha", "interpolation": "Step", "keys": [[0, 0.5], [1, 0]]},
        {"path": "Leg", "component": "Image", "member": "color", "keys": [[0, "#000000"], [0.25, "#FF0000"]]}])");
    BootWith(R"({"type": "ClipAnimation", "clip": "Kick"})");
    leg->SetLocalPosition({0, 9, 0});

    Seconds(0.25);
    // A quarter of the way from 0 to 8 is 2. The track names only x, so the 9 set by hand in y
    // survives.
    EXPECT_THAT(leg->LocalPosition(), IsNear({2, 9, 0}));
    // Without an interpolation the keys are eased: 3t² - 2t³ at 0.25 is 0.15625, and 64 times that
    // is 10 degrees.
    EXPECT_THAT(leg->LocalEulerAngles(), IsNear({0, 10, 0}));
    // A step holds the earlier key until the next one is reached, so alpha is still 0.5 here.
    EXPECT_EQ(leg->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_EQ(leg->GetComponent<Image>()->GetColor(), (Color{1, 0, 0}));

    Seconds(0.75);
    EXPECT_EQ(X(), 8);
    EXPECT_FALSE(World::FindFirst<ClipAnimation>()->IsPlaying());
    // Once the clip has ended, nothing may write to the leg any more. If the clip still held it,
    // the next frame would bring back 8.
    leg->SetLocalPosition({});
    Frames();
    EXPECT_EQ(X(), 0);
}

TEST_F(Clips, ASmoothLoopHasNoCornerAndStaysWithinItsKeys) {
    // No key lies at 0 or at 1, so the lap wraps in the middle of the curve between the keys at
    // 0.85 and 0.1. The 220 frames cross that seam twice.
    AddClip("Sway", R"("length": 1, "loop": true,
        "tracks": [{"path": "Leg", "member": "position.x", "keys": [[0.1, 0], [0.35, 1], [0.6, 0], [0.85, -1]]}])");
    BootWith(R"({"type": "ClipAnimation", "clip": "Sway"})");
    std::vector<float> xs;
    for (int i = 0; i < 220; ++i) {
        Frames();
        xs.push_back(X());
    }
    for (std::size_t i = 2; i < xs.size(); ++i) {
        ASSERT_LE(std::abs(xs[i]), 1.00001f);
        // The second difference measures the bend per frame. A sine of this period stays near
        // 0.004, while straight lines between the keys would move 0.04 a frame and give 0.08 where
        // they turn at a peak.
        ASSERT_LT(std::abs(xs[i] - 2 * xs[i - 1] + xs[i - 2]), 0.01f) << "in frame " << i;
    }
}

TEST_F(Clips, EachEventComesOncePerLapHoweverLongTheFrames) {
    // The events are listed out of order on purpose of the check: they must still come by time,
    // and the one at the very end of a lap before the one at the start of the next.
    AddClip("Beat", R"("length": 0.04, "loop": true, "events": [{"time": 0.04, "call": "Hear", "argument": 3},
        {"time": 0, "call": "Hear", "argument": 1}, {"time": 0.015, "call": "Hear", "argument": 2}])");
    BootWith(R"({"type": "ClipAnimation", "clip": "Beat"})");
    std::vector<int>& heard = World::FindFirst<Listener>()->heard;

    app->Frame(std::chrono::milliseconds(100));
    // The frame covers 2.5 laps of 0.04 seconds: two full rounds, then the events at 0.08 and
    // 0.095. Emptying the list here keeps them out of the count below.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1, 2, 3, 1, 2, 3, 1, 2));
    Frames(400);
    // 400 frames of ten milliseconds are 4 seconds, or 100 laps.
    for (const int number : {1, 2, 3}) EXPECT_EQ(std::ranges::count(heard, number), 100);
}

TEST_F(Clips, AnEventMayDestroyItsObject) {
    // Both events fall due in the same frame, so the second one finds its receiver already
    // destroyed.
    AddClip("Go", R"("events": [{"time": 0.3, "call": "Vanish"}, {"time": 0.3, "call": "Hear", "argument": 1}])");
    BootWith(R"({"type": "ClipAnimation", "clip": "Go"})");
    Frames(29);
    EXPECT_TRUE(leg);
    Frames();
    EXPECT_FALSE(leg);
    // One more frame shows that updating goes on after the object is gone.
    Frames();
}

TEST_F(Clips, FadesGoAtAFixedSpeedAndNeverRestartWhatPlays) {
    AddStance("Walk", 0);
    AddStance("Run", 10);
    BootWithPlayback();
    const auto walk = Play("Walk", 0.5f);
    // With nothing playing before it there is nothing to fade from, so the clip has full weight at
    // once despite the fade.
    EXPECT_EQ(walk->Weight(), 1);
    walk->SetSpeed(2);

    const auto run = Play("Run", 0.5f);
    Seconds(0.2);
    // After 0.2 of 0.5 seconds Run weighs 0.4, and 0.4 of 10 is 4.
    EXPECT_NEAR(X(), 4, 1e-3);
    EXPECT_EQ(Play("Walk", 0.5f), walk);
    Seconds(0.2);
    // The way back starts from that weight of 0.4 and runs at the same speed, so it takes 0.2
    // seconds and not 0.5.
    EXPECT_EQ(X(), 0);
    // Walk ran at double speed for 0.4 seconds without a restart. Had the second Play begun it
    // anew, this would be 0.4.
    EXPECT_NEAR(walk->Progress(), 0.8, 1e-6);
    EXPECT_FALSE(run->IsPlaying());

    playback->Stop();
    EXPECT_EQ(Play("Walk")->Progress(), 0);
}

TEST_F(Clips, AFadeTurnsTheShortWayAndBringsWhatIsLeftOverToRest) {
    AddClip("Left", R"("length": 1, "tracks": [{"path": "Leg", "member": "rotation.y", "keys": [[0, 350]]},
        {"path": "Leg", "member": "position.y", "keys": [[0, 1]]}])");
    AddClip("Right", R"("length": 1, "tracks": [{"path": "Leg", "member": "rotation.y", "keys": [[0, 30]]}])");
    BootWithPlayback();
    Play("Left");
    Play("Right", 0.2f);
    Seconds(0.1);
    // From 350 to 30 the short way is 40 degrees through zero, and half of it ends at 10. Blending
    // the plain numbers would give 190.
    EXPECT_THAT(leg->LocalEulerAngles(), IsNear({0, 10, 0}, 0.01f));
    // Right has no track for y, so the rest value 7 fills its half: (1 + 7) / 2 is 4.
    EXPECT_NEAR(leg->LocalPosition().y, 4, 1e-3);
    Seconds(0.1);
    EXPECT_EQ(leg->LocalPosition().y, 7);
}

TEST_F(Clips, AMixerSharesBetweenTheNeighboursOfItsParameter) {
    AddStance("Walk", 0);
    AddStance("Run", 10);
    BootWithPlayback();
    const auto state = playback->Play(
        LinearMixer{{{Resources::Load<AnimationClip>("Walk"), 1}, {Resources::Load<AnimationClip>("Run"), 3}}});
    // 1.5 lies a quarter of the way from 1 to 3, which gives 2.5. Values outside that range hold
    // the nearest clip, so 0 gives Walk and 9 gives Run.
    for (const auto& [parameter, x] : {std::pair{0.0f, 0.0f}, {1.5f, 2.5f}, {9.0f, 10.0f}}) {
        state->SetParameter(parameter);
        Frames();
        EXPECT_FLOAT_EQ(X(), x);
    }
}

TEST_F(Clips, MistakesAreNamed) {
    const std::pair<const char*, const char*> tracks[] = {
        {R"("member": "colour", "keys": [[0, 1]])", "tracks[0]: Engine.Transform has no number"},
        {R"("member": "scale.w", "keys": [[0, 1]])", "has no axis"},
        {R"("member": "scale", "keys": [[0, 1]])", "a time and 3 number"},
        {R"("member": "scale.x", "keys": [[1, 1], [1, 2]])", "keys[1]: the times"},
    };
    // The clips are named "0" to "3" by their place in the table; the loop that loads them counts
    // the same way.
    for (int number = 0; const auto& [track, problem] : tracks) {
        AddClip(std::to_string(number++), fmt::format(R"("tracks": [{{{}}}])", track));
    }
    AddClip("Astray",
            R"("events": [{"call": "Sing"}], "tracks": [{"path": "Arm", "member": "scale.x", "keys": [[0, 1]]},
        {"path": "Leg", "member": "position.x", "keys": [[0, 5]]}])");
    BootWithPlayback();

    for (int number = 0; const auto& [track, problem] : tracks) {
        const std::string name = std::to_string(number++);
        EXPECT_THAT([&] { Resources::Load(name); }, ThrowsWith(problem));
    }
    Play("Astray");
    Frames(3);
    // A missing object or operation shows only in play, since a clip does not know its doll when
    // it loads. Each is reported once in three frames, and the track for the leg still works.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("no object \"Arm\""), HasSubstr("\"Sing\"")));
    EXPECT_EQ(X(), 5);
}

TEST_F(Clips, ACopiedAnimatorFollowsItsParametersAndUsesUpTriggers) {
    AddStance("Walk", 3);
    AddClip("Jump", R"("tracks": [{"path": "Leg", "member": "position.x", "keys": [[0, 0], [0.2, 9]]}])");
    BootWith(R"({"type": "Animator",
        "parameters": [{"name": "Speed"}, {"name": "Jump", "type": "Trigger"}],
        "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Jump", "clip": "Jump"}],
        "transitions": [{"to": "Jump", "when": [{"parameter": "Jump"}]}, {"from": "Jump", "to": "Idle", "atEnd": true},
                        {"from": "Idle", "to": "Walk", "when": [{"parameter": "Speed", "above": 0.1}]}]})");
    const auto animator = Instantiate(*World::Find("Doll"))->GetComponent<Animator>();
    // From here on X() must read the copy's leg, because the original doll stays in the scene with
    // a leg of its own.
    leg = animator->GetTransform().Children().front();

    animator->SetFloat(Animator::NameToId("Speed"), 2);
    Seconds(0.2);
    EXPECT_EQ(X(), 3);

    // Back to 0, or Idle would pass straight on to Walk after the jump.
    animator->SetFloat("Speed", 0);
    animator->SetTrigger("Jump");
    Seconds(0.1);
    EXPECT_EQ(animator->StateName(), "Jump");
    // Taking the transition resets the trigger; otherwise the jump, which may start from any
    // state, would begin again.
    EXPECT_FALSE(animator->GetBool("Jump"));
    Seconds(0.4);
    EXPECT_EQ(animator->StateName(), "Idle");
    // Idle has no clip, so the leg returns to its rest position instead of staying at the 9 where
    // the jump ended.
    EXPECT_EQ(X(), 0);

    for (int i = 0; i < 2; ++i) animator->SetInteger("Mood", 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("no parameter Mood")));
}

TEST_F(Clips, AnAnimatorThatNamesAMissingStateDoesNotLoad) {
    EXPECT_THAT([&] { BootWith(R"({"type": "Animator", "transitions": [{"to": "Fly"}]})"); },
                ThrowsWith("transitions[0]: no state \"Fly\""));
}

}  // namespace
}  // namespace Engine
