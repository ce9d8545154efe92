#pragma once

#include <string>

#include "analytics/vek_analytics.h"
#include "core/singletons/vek_singleton_base.h"

namespace Vekora::Analytics {

/// The part of an analytics service that does not depend on who receives the events: it keeps the user id, and turns
/// level reports into progression events. A subclass starts its receiver in `Initialize()`.
template <class TInstance, class TConcrete = TInstance>
class VekAnalyticsBase : public VekGlobalSingletonBase<TInstance, TConcrete>, public virtual IVekAnalytics {
public:
    const std::string& UserId() const override { return userId; }
    void SetUserId(std::string value) override { userId = std::move(value); }

    using VekGlobalSingletonBase<TInstance, TConcrete>::Initialize;
    void Initialize(const std::string& newUserId) override {
        if (!newUserId.empty()) SetUserId(newUserId);
        this->Initialize();
    }

    void LevelFail(int levelIndex) override { LevelFail(ProgressionOf(levelIndex)); }
    void LevelFail(const std::string& progression) override { NewProgressionEvent(Status::Fail, progression); }
    void LevelSuccess(int levelIndex) override { LevelSuccess(ProgressionOf(levelIndex)); }
    void LevelSuccess(const std::string& progression) override { NewProgressionEvent(Status::Success, progression); }
    void LevelStart(int levelIndex) override { LevelStart(ProgressionOf(levelIndex)); }
    void LevelStart(const std::string& progression) override { NewProgressionEvent(Status::Start, progression); }

protected:
    VekAnalyticsBase() = default;

private:
    using Status = VekAnalyticsProgressionStatus;

    static constexpr const char* levelPrefix = "Level-";
    static std::string ProgressionOf(int levelIndex) { return levelPrefix + std::to_string(levelIndex); }

    std::string userId;
};

}  // namespace Vekora::Analytics
