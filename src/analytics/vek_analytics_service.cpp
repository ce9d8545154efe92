/*
 * Passes analytics calls on to the SDK's current instance, translating our enums into the SDK's on
 * the way. The translation goes by position, so the tables here must keep the order in which our
 * enums are declared. Timers and events leave no state in this class; just the user id and the
 * initialised flag are also kept on our side.
 */
#include "analytics/vek_analytics_service.h"

#include <array>

#include "engine/sdk/analytics_sdk.h"

namespace Vekora::Analytics {
namespace {

using Sdk = Engine::AnalyticsSdk;

/// `counterparts` are those of our values from 1 on.
template <class Ours, class Theirs, std::size_t count>
Theirs Convert(Ours value, const std::array<Theirs, count>& counterparts) {
    // Shifts a value to its place in the table: `VekAdAction::Show` is 2 and gives index 1, the
    // second entry. `Undefined` is 0, and 0 - 1 wraps round to the largest `size_t`.
    const std::size_t index = static_cast<std::size_t>(value) - 1;
    // One comparison thus catches both `Undefined` and a value beyond the table.
    return index < count ? counterparts[index] : Theirs::Undefined;
}

Sdk::AdAction ConvertAdActionToSdk(VekAdAction action) {
    using enum Sdk::AdAction;
    // `Error` is 3, so index 2 turns it into `FailedShow`. The array's size is deduced, so the
    // compiler does not notice when the enum gains or reorders values and this list does not.
    return Convert(action, std::array{Loaded, Show, FailedShow, Clicked, Request, RewardReceived});
}

Sdk::AdType ConvertAdTypeToSdk(VekAdType type) {
    using enum Sdk::AdType;
    return Convert(type, std::array{Video, RewardedVideo, Interstitial, Banner});
}

Sdk::NoAdReason ConvertAdErrorToSdk(VekAdError error) {
    using enum Sdk::NoAdReason;
    return Convert(error, std::array{Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache});
}

Sdk::ProgressionStatus ConvertProgressionStatusToSdk(VekAnalyticsProgressionStatus status) {
    using enum Sdk::ProgressionStatus;
    // `Success` is 2 and so becomes `Complete`, at index 1.
    return Convert(status, std::array{Start, Complete, Fail});
}

}  // namespace

void VekAnalyticsService::Initialize() {
    // Comes before the flag, so that an exception from the SDK leaves the service uninitialised.
    // There is no check for an earlier start: a repeated `Initialize` calls `Start` again.
    Sdk::Current().Start();
    SetIsInitialized(true);
}

void VekAnalyticsService::SetUserId(std::string value) {
    // The base gets its copy first, because the next line moves the text away.
    VekAnalyticsBase::SetUserId(value);
    Sdk::Current().SetCustomUserId(std::move(value));
}

void VekAnalyticsService::PauseTimer(const std::string& key) { Sdk::Current().PauseTimer(key); }
void VekAnalyticsService::ResumeTimer(const std::string& key) { Sdk::Current().ResumeTimer(key); }
void VekAnalyticsService::StartTimer(const std::string& key) { Sdk::Current().StartTimer(key); }
std::int64_t VekAnalyticsService::StopTimer(const std::string& key) { return Sdk::Current().StopTimer(key); }

void VekAnalyticsService::NewAdEvent(VekAdAction action, VekAdType type, const std::string& provider,
                                     const std::string& placement) {
    Sdk::Current().AddAdEvent({ConvertAdActionToSdk(action), ConvertAdTypeToSdk(type), provider, placement});
}

void VekAnalyticsService::NewAdEvent(VekAdAction action, VekAdType type, const std::string& provider,
                                     const std::string& placement, std::int64_t duration) {
    Sdk::Current().AddAdEvent({ConvertAdActionToSdk(action), ConvertAdTypeToSdk(type), provider, placement, duration});
}

void VekAnalyticsService::NewAdEvent(VekAdAction action, VekAdType type, const std::string& provider,
                                     const std::string& placement, VekAdError noAdReason) {
    // The `std::nullopt` fills the place of the duration, which precedes the reason in the SDK's
    // event.
    Sdk::Current().AddAdEvent({ConvertAdActionToSdk(action), ConvertAdTypeToSdk(type), provider, placement,
                               std::nullopt, ConvertAdErrorToSdk(noAdReason)});
}

void VekAnalyticsService::NewDesignEvent(const std::string& eventName) { Sdk::Current().AddDesignEvent(eventName); }

void VekAnalyticsService::NewDesignEvent(const std::string& eventName, float eventValue) {
    Sdk::Current().AddDesignEvent(eventName, eventValue);
}

// Level reports end here too: `LevelStart(3)` arrives as `Start` with "Level-3".
void VekAnalyticsService::NewProgressionEvent(VekAnalyticsProgressionStatus status, const std::string& progression) {
    Sdk::Current().AddProgressionEvent(ConvertProgressionStatusToSdk(status), progression);
}

void VekAnalyticsService::NewProgressionEvent(VekAnalyticsProgressionStatus status, const std::string& progression,
                                              int score) {
    Sdk::Current().AddProgressionEvent(ConvertProgressionStatusToSdk(status), progression, score);
}

}  // namespace Vekora::Analytics
