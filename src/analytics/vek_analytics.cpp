/*
 * Gives the engine the names of the analytics enums' values, with one `Describe` overload per
 * enum. They are free functions because an enum cannot have a static member, as the asset classes
 * do. Each text equals its enumerator's name, and each list follows the declaration, starting with
 * `Undefined`, which is 0.
 */
#include "analytics/vek_analytics.h"

namespace Vekora::Analytics {

// A new action needs an entry here and, at the same position after `Undefined`, one in
// `ConvertAdActionToSdk`.
void Describe(Engine::TypeOf<VekAdAction>& type) {
    type.Value("Undefined", VekAdAction::Undefined)
        .Value("Loaded", VekAdAction::Loaded)
        .Value("Show", VekAdAction::Show)
        .Value("Error", VekAdAction::Error)
        .Value("Clicked", VekAdAction::Clicked)
        .Value("Request", VekAdAction::Request)
        .Value("RewardReceived", VekAdAction::RewardReceived);
}

void Describe(Engine::TypeOf<VekAdType>& type) {
    type.Value("Undefined", VekAdType::Undefined)
        .Value("Video", VekAdType::Video)
        .Value("RewardedVideo", VekAdType::RewardedVideo)
        .Value("Interstitial", VekAdType::Interstitial)
        .Value("Banner", VekAdType::Banner);
}

void Describe(Engine::TypeOf<VekAdError>& type) {
    type.Value("Undefined", VekAdError::Undefined)
        .Value("Unknown", VekAdError::Unknown)
        .Value("Offline", VekAdError::Offline)
        .Value("NoFill", VekAdError::NoFill)
        .Value("InternalError", VekAdError::InternalError)
        .Value("InvalidRequest", VekAdError::InvalidRequest)
        .Value("UnableToPrecache", VekAdError::UnableToPrecache);
}

// These are our own names; the SDK's counterpart of `Success` is called `Complete`.
void Describe(Engine::TypeOf<VekAnalyticsProgressionStatus>& type) {
    type.Value("Undefined", VekAnalyticsProgressionStatus::Undefined)
        .Value("Start", VekAnalyticsProgressionStatus::Start)
        .Value("Success", VekAnalyticsProgressionStatus::Success)
        .Value("Fail", VekAnalyticsProgressionStatus::Fail);
}

}  // namespace Vekora::Analytics
