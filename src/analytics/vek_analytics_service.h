/*
 * Implements the analytics interface as a global singleton on top of the SDK. The base template
 * handles user ids and level reports, and calls back into the overrides declared here.
 */
#pragma once

#include "analytics/vek_analytics_base.h"

namespace Vekora::Analytics {

/// Hands everything to the analytics SDK, which starts with the first read of `Instance`. An enum value that has no
/// counterpart there arrives as undefined.
class VekAnalyticsService : public VekAnalyticsBase<IVekAnalytics, VekAnalyticsService> {
public:
    using VekAnalyticsBase::Initialize;
    // On its own this would hide the base's `Initialize(userId)`; the using-declaration keeps both
    // callable.
    void Initialize() override;
    // The base's `Initialize(userId)` calls this virtually before it initialises, so a given id
    // reaches the SDK ahead of its start.
    void SetUserId(std::string value) override;

    void PauseTimer(const std::string& key) override;
    void ResumeTimer(const std::string& key) override;
    void StartTimer(const std::string& key) override;
    /// Milliseconds.
    std::int64_t StopTimer(const std::string& key) override;

    void NewAdEvent(VekAdAction action, VekAdType type, const std::string& provider,
                    const std::string& placement) override;
    void NewAdEvent(VekAdAction action, VekAdType type, const std::string& provider, const std::string& placement,
                    std::int64_t duration) override;
    // The last argument selects the overload. `VekAdError` is a scoped enum and does not convert
    // to a number, so a reason cannot be taken for a duration.
    void NewAdEvent(VekAdAction action, VekAdType type, const std::string& provider, const std::string& placement,
                    VekAdError noAdReason) override;

    void NewDesignEvent(const std::string& eventName) override;
    void NewDesignEvent(const std::string& eventName, float eventValue) override;

    void NewProgressionEvent(VekAnalyticsProgressionStatus status, const std::string& progression) override;
    void NewProgressionEvent(VekAnalyticsProgressionStatus status, const std::string& progression, int score) override;
};

}  // namespace Vekora::Analytics
