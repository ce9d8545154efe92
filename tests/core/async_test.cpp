/*
 * Checks the helpers that depend on frames: waiting for a condition, punching a scale, steering by
 * a drag, and reporting deactivation. Frames moves the engine on by a given count, and the tests
 * record frame numbers or events to compare exact timing and order.
 */
#include "core/async/observable_disable_trigger.h"
#include "core/async/punch_scale.h"
#include "core/async/vek_task_util.h"
#include "core/input/vek_input_util.h"
#include "support/engine_test.h"

namespace Vekora {
namespace {

using namespace Testing;
using testing::ElementsAre;

using Async = BootedTest;

TEST_F(Async, AnActionRunsAtOnceOrInTheFrameInWhichItsConditionHolds) {
    std::vector<std::int64_t> ranIn, askedIn;
    const auto run = [&ranIn] { ranIn.push_back(Engine::Time::FrameCount()); };
    const auto isSecondFrame = [] { return Engine::Time::FrameCount() >= 2; };
    const auto askIsSecondFrame = [&askedIn, isSecondFrame] {
        askedIn.push_back(Engine::Time::FrameCount());
        return isSecondFrame();
    };
    Engine::CancellationSource source;
    EXPECT_TRUE(VekTaskUtil::ExecuteOrWaitUntil([] { return true; }, run));
    // Asked at once in frame 0, and false tells the caller that the action is still to come.
    EXPECT_FALSE(VekTaskUtil::ExecuteOrWaitUntil(askIsSecondFrame, run));
    EXPECT_THAT(askedIn, ElementsAre(0));
    VekTaskUtil::ExecuteOrWaitUntil(isSecondFrame, run, Engine::FrameTiming::Frame, source.Token());
    // Cancelled before its condition holds; otherwise frame 2 would appear twice in ranIn.
    source.Cancel();
    Frames(5);
    EXPECT_THAT(ranIn, ElementsAre(0, 2));
    // Asking stops once the condition has held, although five frames pass.
    EXPECT_THAT(askedIn, ElementsAre(0, 1, 2));
}

TEST_F(Async, AWaitBegunWithinAFrameAsksFirstInTheNext) {
    struct Asker : Engine::Behaviour {
        void OnFrame() override {
            // Starts a single wait, from inside frame 1. It asks at once, and the same frame must
            // not ask again, or 1 would be recorded twice.
            if (Engine::Time::FrameCount() != 1) return;
            const auto isThirdFrame = [this] {
                asked.push_back(Engine::Time::FrameCount());
                return Engine::Time::FrameCount() >= 3;
            };
            VekTaskUtil::ExecuteOrWaitUntil(isThirdFrame, [] {});
        }
        std::vector<std::int64_t> asked;
    };
    const auto asker = Spawn<Asker>();
    Frames(3);
    EXPECT_THAT(asker->asked, ElementsAre(1, 2, 3));
}

TEST_F(Async, PunchesEndAtExactlyTheScaleBeforeTheFirst) {
    Engine::Transform& transform = Engine::SceneObject::Create()->GetTransform();
    transform.SetLocalScale(Engine::Vector3(2));
    std::vector<float> atEnd;
    const auto punch = [&] {
        Tweening::VekTransformExt::DoPunchScale(transform, [&] { atEnd.push_back(transform.LocalScale().x); });
    };
    punch();
    Frames(12);
    EXPECT_NEAR(transform.LocalScale().x, 2.2f, 0.01f);
    // Begins while the first punch has the scale near 2.2. Taking that as the resting scale would
    // leave the object enlarged, so both callbacks have to see exactly 2.
    punch();
    Frames(25);
    EXPECT_THAT(atEnd, ElementsAre(2, 2));
}

TEST_F(Async, ADragSteersByItsWholeLength) {
    EXPECT_EQ(VekInputUtil::GetCrossPlatformHorizontalAxis(), 0);
    // Each axis takes its sign from its own direction but its size from the whole drag: (3, 4) has
    // length 5 and gives 0.3 on both, (-30, 40) has length 50 and gives -1 and 1. An axis without
    // movement stays 0.
    const std::vector<std::pair<Engine::Vector2, Engine::Vector3>> cases{
        {{3, 4}, {0.3f, 0.3f, 0}}, {{-30, 40}, {-1, 1, 0}}, {{0, -5}, {0, -0.3f, 0}}};
    for (const auto& [movement, axes] : cases) {
        Press({100, 100});
        // The press needs a frame of its own before the drag, so that the movement has a starting
        // point.
        Frames();
        DragTo(Engine::Vector2(100) + movement);
        EXPECT_THAT(Engine::Vector3(VekInputUtil::GetCrossPlatformHorizontalAxis(),
                                    VekInputUtil::GetCrossPlatformVerticalAxis(), 0),
                    IsNear(axes));
        Lift();
    }
}

TEST_F(Async, TheDisableTriggerEmitsEachDeactivationAndCompletesWithItsObject) {
    const auto trigger = Spawn<ObservableDisableTrigger>();
    Texts heard;
    trigger->OnDeactivatedAsObservable().Subscribe(
        Engine::Detached, [&](Engine::Unit) { heard.emplace_back("off"); }, [&] { heard.emplace_back("end"); });
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
    // Destroying an enabled object counts as a deactivation, so a second "off" comes before the
    // stream ends.
    DestroyImmediately(trigger->GetSceneObject());
    EXPECT_THAT(heard, ElementsAre("off", "off", "end"));
}

}  // namespace
}  // namespace Vekora
