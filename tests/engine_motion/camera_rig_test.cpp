/*
 * Moves a runner along z and measures where the camera rig puts the eye relative to it. Two
 * virtual cameras follow the runner: Chase, with damping, a limit on its lag and noise, and Side,
 * which takes over only when its priority is raised. Each step moves the runner first and then
 * runs a frame, so the offset shows how the rig answers that very move.
 */
#include "engine/camera_rig/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/world/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace Testing;

class Rig : public EngineTest {
protected:
    void SetUp() override {
        AddScene("Track", R"([{"name": "Runner"},
            {"name": "Eye", "components": [{"type": "CameraRig", "blendSeconds": 1}]},
            {"name": "Chase", "components": [{"type": "CameraNoise"}, {"type": "VirtualCamera", "fieldOfView": 40,
                "follow": "#Runner", "followOffset": [0, 10, -10], "damping": [0, 0, 0.2], "maxLag": 3, "lookAt": "#Runner"}]},
            {"name": "Side", "components": [{"type": "VirtualCamera", "priority": 0, "fieldOfView": 60,
                "follow": "#Runner", "followOffset": [20, 10, -10]}]}])");
        Boot();
        runner = World::Find("Runner")->GetTransform();
        eye = World::Find("Eye")->GetTransform();
    }

    void Run(float speed, int milliseconds, int frameMilliseconds = 10) {
        // Choose a frame length that divides the duration, or the run goes on past it.
        for (int time = 0; time < milliseconds; time += frameMilliseconds) {
            runner->Translate({0, 0, speed * static_cast<float>(frameMilliseconds) / 1000});
            app->Frame(std::chrono::milliseconds(frameMilliseconds));
        }
    }
    void PutRunnerAt(float z) {
        runner->SetPosition({0, 0, z});
        Frames();
    }
    Vector3 Offset() const { return eye->Position() - runner->Position(); }

    Ref<Transform> runner, eye;
};

TEST_F(Rig, ItIsInPlaceOnTheFirstFrameAndCutsWhenItsTargetJumps) {
    PutRunnerAt(1500);
    EXPECT_THAT(Offset(), IsNear({0, 10, -10}));
    EXPECT_THAT(eye->Forward(), IsNear(normalize(Vector3(0, -1, 1))));
    EXPECT_EQ(eye->GetComponent<Camera>()->FieldOfView(), 40);

    Run(100, 1000);
    PutRunnerAt(0);
    // The run has built up lag, which must vanish with the jump instead of being worked off from
    // 1600 units away.
    EXPECT_THAT(Offset(), IsNear({0, 10, -10}));
}

TEST_F(Rig, TheLagIsTheSameAtEveryFrameRateAndLimitedAtAnySpeed) {
    for (const int frame : {2, 10, 100}) {
        // Jumping far away and back makes the rig cut, so no lag from the previous round enters
        // the next.
        PutRunnerAt(-500);
        PutRunnerAt(-500);
        PutRunnerAt(0);
        Run(10, 200, frame);
        // At speed 10 a damping of 0.2 seconds leads to a lag of 2. After 0.2 seconds, 1 - 1/e of
        // it is reached, about 1.26.
        EXPECT_NEAR(Offset().z, -10 - 2 * (1 - std::exp(-1)), 1e-3) << frame;
        Run(600, 2000, frame);
        // Unlimited, the lag would grow to 600 * 0.2 = 120; maxLag stops it at 3 behind the offset
        // of -10.
        EXPECT_NEAR(Offset().z, -13, 1e-2) << frame;
    }
}

TEST_F(Rig, ASwitchBlendsBetweenMovingCamerasAndCanBeTakenBack) {
    Frames();
    const auto side = World::Find("Side")->GetComponent<VirtualCamera>();
    side->SetPriority(11);
    Run(100, 500);
    // Halfway through the blend of one second x is halfway from 0 to 20, and the field of view
    // halfway from 40 to 60.
    EXPECT_NEAR(Offset().x, 10, 1e-3);
    EXPECT_GT(Offset().z, -13);
    EXPECT_NEAR(eye->GetComponent<Camera>()->FieldOfView(), 50, 1e-3);

    side->SetPriority(0);
    Frames();
    // The return has to start from the blended place, without a jump to either camera.
    EXPECT_NEAR(Offset().x, 10, 0.5);
    Seconds(1.1);
    EXPECT_EQ(Offset().x, 0);

    DestroyImmediately(World::Find("Chase"));
    Frames();
    // With Chase gone there is nothing left to blend from, so the eye is at Side within one frame.
    EXPECT_EQ(Offset().x, 20);
}

TEST_F(Rig, NoiseShakesWithinItsReachAndLeavesNothingBehind) {
    const auto noise = World::FindFirst<CameraNoise>();
    noise->SetAmplitudeGain(5);
    float farthest = 0;
    for (int i = 0; i < 200; ++i) {
        Frames();
        farthest = std::max(farthest, std::abs(Offset().x));
    }
    EXPECT_GT(farthest, 0.15f);
    // The lower bound shows that the noise moves the eye at all, the upper one that it keeps to
    // its reach.
    EXPECT_LE(farthest, 0.5f);

    noise->SetAmplitudeGain(0);
    Frames();
    EXPECT_THAT(Offset(), IsNear({0, 10, -10}));
}

}  // namespace
}  // namespace Engine
