/*
 * Drives the running game with simulated touches and with objects set in place, then reads the
 * outcome from labels, velocities, animation state and the road. The fixture reaches the runner
 * anew on each call, and its helper pins the click index from which gait, speed and tempo follow.
 * Some tests carry state from one check to the next, so the order of their rows is part of what
 * they verify.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/hud/fade_text.h"
#include "game/race/ranks.h"
#include "game/runner/simple_clip_player.h"
#include "game_test.h"

namespace Vekora::Brisko {
namespace {

class Running : public Game {
protected:
    static float Speed() { return Runner().GetComponent<Engine::RigidBody>()->Velocity().z; }

    /// Holds the click index there until the runner has settled.
    void HoldClickIndex(float value) {
        // The index is written again before each frame, so whatever the game does to it in between
        // cannot pull it off the wanted value.
        for (int frame = 0; frame < 3; ++frame) {
            Runner().SetClickIndex(value);
            Frames();
        }
    }
};

TEST_F(Running, OnlyTheBeginningOfTheFirstTouchEarns) {
    Press(At(0.5f, 0.45f));
    Engine::InputQueue::PressFinger(1, At(0.3f, 0.45f));
    Frames(10);
    EXPECT_EQ(Label("Coins"), "1");
    EXPECT_EQ(Label("GainText"), "+1");
    EXPECT_NEAR(Runner().ClickIndex(), 0.915f, 0.001f);
    Seconds(1);
    EXPECT_FALSE(Engine::World::FindFirst<FadeText>());
}

TEST_F(Running, TheClickIndexChoosesGaitSpeedAndTempo) {
    // One runner goes through the rows in turn, so they cannot be reordered: 5.5 expects the tempo
    // 2.5 left by 9.5, and 0.5 expects the SlowRun and tempo 2 left by 6.
    struct Case {
        float clickIndex;
        const char* clip;
        float speed, tempo;
    };
    const auto player = Element("You/Body").GetComponent<SimpleClipPlayer>();
    // At 5.5 the tempo stays as it was, and so does the gait at or below the walking threshold.
    for (const Case& row : {Case{4, "Walking", 5, 1}, Case{4.1f, "SlowRun", 10, 1.5f}, Case{9.5f, "SlowRun", 10, 2.5f},
                            Case{5.5f, "SlowRun", 10, 2.5f}, Case{6, "SlowRun", 10, 2}, Case{0.5f, "SlowRun", 10, 2},
                            Case{0.6f, "Walking", 5, 1}}) {
        SCOPED_TRACE(row.clickIndex);
        HoldClickIndex(row.clickIndex);
        EXPECT_EQ(player->GetCurrentAnimationName(), row.clip);
        EXPECT_FLOAT_EQ(Speed(), row.speed);
        // Playing what is playing already gives its state.
        const auto playback = player->GetComponent<Engine::ClipPlayback>();
        EXPECT_EQ(playback->Play(player->GetAnimationClipByName(row.clip), 0.2f)->Speed(), row.tempo);
    }
}

TEST_F(Running, TheHandHintsOnlyWhileThePlayerIsIdle) {
    Tap(6);
    Seconds(1);
    EXPECT_FALSE(IsShown("Hand"));
    Seconds(2);
    EXPECT_TRUE(IsShown("Hand"));
}

TEST_F(Running, OpponentsRunSevenUnitsASecondAndShowOnlyNearThePlayer) {
    Engine::Transform& opponent = Element("Magenta").GetTransform();
    Seconds(1);
    const float start = opponent.Position().z;
    Seconds(1);
    EXPECT_NEAR(opponent.Position().z - start, 7, 0.001f);

    // The same lead gives different answers depending on what came before: 55 keeps a visible
    // opponent visible but does not bring back one hidden at 62, and -5 behaves the same way
    // around -12. This gap between hiding and showing stops flicker at the border.
    for (const auto& [lead, isShown] :
         {std::pair(55, true), {62, false}, {55, false}, {48, true}, {-5, true}, {-12, false}, {-5, false}}) {
        // The opponent keeps running between rows, so the runner is placed from its current
        // position each time.
        PutRunnerAt(opponent.Position().z - static_cast<float>(lead));
        Frames(2);
        EXPECT_EQ(Element("Magenta/Body").GetComponent<Engine::SkinnedMeshRenderer>()->IsEnabled(), isShown) << lead;
        EXPECT_EQ(Element("Magenta/Trail").IsActive(), isShown) << lead;
    }
}

TEST_F(Running, RanksFollowTheOrderOnTheRoad) {
    PutRunnerAt(120);
    Element("Magenta").GetTransform().SetPosition({0, 0, 80});
    Element("Mint").GetTransform().SetPosition({0, 0, 150});
    Seconds(0.1);
    EXPECT_THAT((Texts{Label("Mint/Trail/Rank"), Label("You/Rank"), Label("Magenta/Trail/Rank/Place")}),
                ElementsAre("1 / 3", "2 / 3", "3 / 3"));
}

TEST_F(Running, RoadPiecesTouchAndKeepAheadOfTheRunner) {
    PutRunnerAt(60);
    Frames(5);
    std::vector<float> origins;
    for (const auto& piece : Element("Road").GetTransform().Children()) {
        origins.push_back(piece->Position().z);
        EXPECT_FLOAT_EQ(
            piece->GetSceneObject().GetComponentInChildren<Engine::MeshFilter>()->GetMesh()->GetBounds().Size().z, 100);
    }
    // With each mesh 100 long, origins 100 apart leave no gap or overlap. The runner at 60 is
    // still on the first piece and has four ahead.
    EXPECT_THAT(origins, ElementsAre(0, 100, 200, 300, 400));
}

}  // namespace
}  // namespace Vekora::Brisko
