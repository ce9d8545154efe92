/*
 * Checks timers, the frame loop, coroutines, events, reactive values and tweens against a
 * controlled clock. Frames moves time on by 0.01 s per frame, so the expected values can be worked
 * out by counting frames. Recurring themes are what ends a piece of work, such as its owner, a
 * cancellation or a kill, and what happens when a handler changes the thing that is calling it.
 */
#include <fmt/format.h>

#include "engine/reactive/reactive.h"
#include "engine/time/task.h"
#include "engine/time/timers.h"
#include "engine/tween/tween.h"
#include "support/probe.h"

namespace Engine {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;

using Timing = BootedTest;

TEST_F(Timing, TimersFollowGameTimeWithoutDriftingAndEndWithTheirOwner) {
    const auto owner = SceneObject::Create();
    // Timers must keep running for an inactive owner. Only its destruction ends them.
    owner->SetActive(false);
    std::vector<std::int64_t> once, beats;
    Timers::After(owner, 0.1f, [&] { once.push_back(Time::FrameCount()); });
    Timers::Every(owner, 0.0375f, [&] { beats.push_back(Time::FrameCount()); });
    Time::SetScale(0.5f);
    Frames(30);
    Destroy(owner);
    Frames(30);
    EXPECT_THAT(once, ElementsAre(20));
    // At half speed a frame adds 0.005 s. The beats are due at 7.5, 15, 22.5 and 30 frames and
    // come in the next whole one. Counting anew from each late beat would give 8, 16 and 24
    // instead.
    EXPECT_THAT(beats, ElementsAre(8, 15, 23, 30));
}

TEST_F(Timing, StallsAreCappedAndTheBackgroundDoesNotCount) {
    app->Frame(5s);
    // Game time advances by the cap, while real time keeps the full five seconds.
    EXPECT_EQ(Time::Elapsed(), Time::LongestFrame);
    EXPECT_EQ(Time::RealElapsed(), 5s);
    app->SetPaused(true);
    Frames(10);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(Timing, TheLoopKeepsItsRateThoughEverySleepIsTooLong) {
    // Time passes only in SleepUntil, and each sleep ends 1 ms after the requested moment.
    struct SlackClock : Clock {
        Duration Now() override { return now; }
        void SleepUntil(Duration moment) override { now = std::max(now, moment) + 1ms; }
        Duration now{};
    } clock;
    App::FramePacing().targetFrameRate = 100;
    Timers::After(Detached, 1, App::RequestQuit);
    app->Run(clock);
    // One frame at the start and 100 steps of 10 ms make 101. If each deadline were counted from
    // the late wake-up, frames would take 11 ms and fewer would fit into the second.
    EXPECT_EQ(Time::FrameCount(), 101);
}

// Takes two frames for each value. A negative one throws only after the delay, when the caller is
// already suspended.
Task<int> Slowly(int value) {
    co_await Delay(0.02);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

// Never finishes by itself, so it ends only from outside or through an exception from Slowly. Its
// copy of the pointer lives as long as the coroutine does.
Task<> AddUp(std::shared_ptr<int> sum, int step) {
    for (;;) *sum += co_await Slowly(step);
}

TEST_F(Timing, DeactivationEndsRoutinesAndOnlyCancellationOrTheOwnerEndsTasks) {
    const auto probe = Spawn<Probe>();
    const auto sum = std::make_shared<int>();
    CancellationSource source;
    probe->StartRoutine(AddUp(sum, 1));
    StartTask(Detached, AddUp(sum, 10), source.Token());
    StartTask(probe, AddUp(sum, 100));
    StartTask(probe, AddUp(sum, -1));
    Frames(2);
    EXPECT_THAT(TakeProblems(), ElementsAre("exception: negative"));
    probe->GetSceneObject().SetActive(false);
    Frames(2);
    source.Cancel();
    Frames(2);
    Destroy(probe);
    Frames(4);
    // The first two frames add 111. Without the routine the next two add 110, and after the
    // cancellation the last two add 100, which makes 321. The negative task adds nothing.
    EXPECT_EQ(*sum, 321);
    EXPECT_EQ(sum.use_count(), 1) << "The locals of ended tasks are destroyed";
}

TEST_F(Timing, HandlersMayChangeTheEventThatIsBeingDelivered) {
    Event<int> event;
    Texts heard;
    Subscription second;
    event.Subscribe(Detached, [&](int round) {
        // The second handler is ended before its turn in the round under way and must not be
        // called any more.
        second.End();
        if (round > 0) return;
        event.Subscribe(Detached, [&](int late) { heard.push_back(fmt::format("late {}", late)); });
        // The nested round reaches the late handler. The outer round, which began before it
        // subscribed, must not, so "late 0" is never heard.
        event.Raise(1);
    });
    second = event.Subscribe(Detached, [&](int) { heard.emplace_back("ended"); });
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("late 1"));
    EXPECT_EQ(event.SubscriberCount(), 2U);
}

TEST_F(Timing, AReactiveValueTellsItsStateAndThenOnlyChanges) {
    Reactive<int> value(1);
    std::vector<int> heard;
    value.Subscribe(Detached, [&](int now) { heard.push_back(now); });
    for (const int next : {1, 2, 2, 3}) value.SetValue(next);
    // Assigning a new value object drops the subscribers, so neither the assignment nor the 4 is
    // heard.
    value = Reactive<int>();
    value.SetValue(4);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

class Tweening : public BootedTest {
protected:
    // The linear ease keeps progress proportional to time, so tests can work out each value. The
    // tween belongs to Detached, which is how CompleteAll and KillAll find it.
    Tween Slide(float to, float seconds) {
        return Tweens::To(
                   Detached, [this] { return value; }, [this](float now) { value = now; }, to, seconds)
            .SetEase(Ease::Linear);
    }

    float value = 0;
    int completions = 0;
};

TEST_F(Tweening, TheLatestWinsAndUnscaledOnesIgnoreAPause) {
    Time::SetScale(0);
    Slide(-5, 0.1f);
    // Game time stands still at scale 0. Measured in real time, five frames are half of 0.1 s and
    // bring the value to 5.
    Slide(10, 0.1f).Unscaled().OnComplete([this] { ++completions; });
    Frames(5);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(5);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, CompletingRunsTheEndStepAndKillingDoesNot) {
    const Tween tween = Slide(10, 1).OnComplete([this] { ++completions; });
    Tweens::CompleteAll(Detached);
    // The tween is already complete, so this must not run its end step again.
    tween.Complete();
    Slide(20, 0.02f).OnComplete([this] { ++completions; });
    Slide(30, 0.02f).OnComplete([this] { ++completions; }).Kill();
    Frames();
    Tweens::KillAll(Detached);
    Frames();
    // The value went from 10 halfway to 20 in one frame and stayed there when the tween was
    // killed.
    EXPECT_FLOAT_EQ(value, 15);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ASequenceLoopsFromItsFirstStartValues) {
    value = 4;
    const Sequence cycle(Detached, {Slide(0, 0.02f), Slide(8, 0.02f)});
    // The second slide would end at 8, but the restart puts the start value 4 back within the same
    // frame. This is why the fourth value seen is 4.
    cycle.OnComplete([cycle] { cycle.Restart(); });
    std::vector<float> seen;
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 7) cycle.Pause();
        Frames();
        seen.push_back(value);
    }
    EXPECT_THAT(seen, ElementsAre(2, 0, 4, 4, 2, 0, 4, 4));
}

TEST_F(Tweening, OverlappingShakesLeaveTheScaleAsItWas) {
    Transform& transform = SceneObject::Create()->GetTransform();
    // A shake lasts ten frames and a new one starts after four, so it begins while the scale is
    // displaced. Taking that as the scale to return to would leave an error behind.
    for (int press = 0; press < 5; ++press) {
        Tweens::ShakeScale(transform, 0.1f, 0.4f, 10, 90, true);
        Frames(4);
        EXPECT_GT(distance(transform.LocalScale(), Vector3(1)), 0.1f);
    }
    Frames(6);
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace Engine
