/*
 * Calls the analytics service and compares the complete, ordered list of events that reach the
 * SDK. The SDK starts when `Instance` is first read or when an id is given before that, and once
 * set, the id ends each later line. Other cases cover the conversion of enum values, timers with
 * pauses, and a listener that measures real time.
 */
#include "analytics/vek_basic_analytics_events_listener_base.h"
#include "core/messages/vek_message_bus.h"
#include "support/analytics_file.h"

namespace Vekora::Analytics {
namespace {

using namespace Testing;
using testing::ElementsAre;

using AnalyticsService = BootedTest;

TEST_F(AnalyticsService, StartsTheSdkOnceAndReportsLevelsAndDesignEvents) {
    EXPECT_THAT(ReportedEvents(*this), testing::IsEmpty());
    IVekAnalytics& analytics = *VekAnalyticsService::Instance();
    EXPECT_TRUE(analytics.IsInitialized());
    analytics.LevelStart(0);
    analytics.LevelSuccess(12);
    analytics.LevelFail(-3);
    // A value outside the known statuses is reported as `undefined` rather than dropped.
    analytics.NewProgressionEvent(VekAnalyticsProgressionStatus{4}, "Odd", 70);
    analytics.Initialize("ann");
    // An empty id does not clear the old one: both design events below still carry `ann`. Neither
    // call starts the SDK again.
    analytics.Initialize("");
    analytics.NewDesignEvent("Jump");
    analytics.NewDesignEvent("Jump", 1.5f);
    EXPECT_THAT(
        ReportedEvents(*this),
        ElementsAre("start", "progression start Level-0", "progression complete Level-12", "progression fail Level--3",
                    "progression undefined Odd 70", "design Jump ann", "design Jump 1.5 ann"));
}

// A service placed in a scene can be given the player's id before anything reads `Instance`; the SDK then starts
// with it, and the first read does not start it again.
TEST_F(AnalyticsService, AnIdGivenBeforeTheStartGoesWithTheStart) {
    const auto placed = Spawn<VekAnalyticsService>();
    EXPECT_FALSE(placed->IsInitialized());
    placed->Initialize("ann");
    EXPECT_EQ(placed->UserId(), "ann");
    // `Instance` has to find the placed service; a second one would add its own `start` to the
    // list.
    VekAnalyticsService::Instance()->LevelStart(1);
    EXPECT_THAT(ReportedEvents(*this), ElementsAre("start ann", "progression start Level-1 ann"));
}

TEST_F(AnalyticsService, ConvertsEveryAdValue) {
    IVekAnalytics& analytics = *VekAnalyticsService::Instance();
    // Runs past both ends of the enums, which differ in length. At 5 the action is `request` and
    // the error `invalid_request`, but the type is already `undefined`.
    for (int i = 0; i <= 7; ++i) analytics.NewAdEvent(VekAdAction{i}, VekAdType{i}, "N", "P", VekAdError{i});
    analytics.NewAdEvent(VekAdAction::Error, VekAdType::Banner, "N", "P");
    // Too large for 32 bits, so it would come out wrong if the value were narrowed on the way.
    analytics.NewAdEvent(VekAdAction::Show, VekAdType::Video, "N", "P", 5'000'000'000);
    EXPECT_THAT(
        ReportedEvents(*this),
        ElementsAre("start", "ad undefined undefined N P undefined", "ad loaded video N P unknown",
                    "ad show rewarded_video N P offline", "ad failed_show interstitial N P no_fill",
                    "ad clicked banner N P internal_error", "ad request undefined N P invalid_request",
                    "ad reward_received undefined N P unable_to_precache", "ad undefined undefined N P undefined",
                    "ad failed_show banner N P", "ad show video N P 5000000000"));
}

TEST_F(AnalyticsService, TimersLeaveOutTheirPauses) {
    IVekAnalytics& analytics = *VekAnalyticsService::Instance();
    analytics.StartTimer("ad");
    Seconds(0.3);
    // Resuming a running timer and, below, pausing a paused one must change nothing. The timer
    // counts 0.3 + 0.2 seconds, which makes 500 ms.
    analytics.ResumeTimer("ad");
    analytics.PauseTimer("ad");
    Seconds(1);
    analytics.PauseTimer("ad");
    analytics.ResumeTimer("ad");
    Seconds(0.2);
    EXPECT_EQ(analytics.StopTimer("ad"), 500);
    // Stopping removes the timer, and an unknown one gives 0.
    EXPECT_EQ(analytics.StopTimer("ad"), 0);
}

class TimeUpListener : public VekBasicAnalyticsEventsListenerBase<TimeUpListener> {
    void RegisterEventHandlers() override {
        VekMessageBus::OnEvent<VekTimeIsUpEvent>().Subscribe(this, [this](const auto&) {
            // The brackets and the space are there for `NicifyValue` to strip: the report reads
            // `late,valid`.
            Analytics()->NewDesignEvent(NicifyValue(IsElapsedTimeValid() ? "[late, valid]" : "early"),
                                        static_cast<float>(Engine::ToSeconds(ElapsedTime())));
        });
    }
};

TEST_F(AnalyticsService, AListenerCountsRealTimeFromItsCreation) {
    // Passes before the listener exists, so it must not appear in the 5.0 seconds reported below.
    Seconds(1);
    const auto listener = Spawn<TimeUpListener>();
    listener->Construct({nullptr});
    EXPECT_THAT([&] { listener->Construct({listener}); }, ThrowsWith("Cannot cast"));

    // Stops game time; the listener has to go on counting.
    Engine::Time::SetScale(0);
    Seconds(5);
    VekMessageBus::Publish(VekTimeIsUpEvent{});
    // Takes the elapsed time from 5 seconds to 5.0012, just over the limit for a valid time.
    app->Frame(std::chrono::microseconds(1200));
    VekMessageBus::Publish(VekTimeIsUpEvent{});
    EXPECT_THAT(ReportedEvents(*this), ElementsAre("start", "design early 5.0", "design late,valid 5.001"));
}

}  // namespace
}  // namespace Vekora::Analytics
