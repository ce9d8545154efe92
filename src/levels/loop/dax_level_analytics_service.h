#pragma once

#include "analytics/vek_analytics.h"
#include "levels/records/dax_info_services.h"

namespace Vekora::Level {

class IDaxLevelAnalyticsService : public virtual IDaxService {};

/// Reports the start, success and fail of each level under the number of advances so far, so the first level ever
/// played is 0. Place it in the first scene.
class DaxLevelAnalyticsService : public VekGlobalSingletonBase<IDaxLevelAnalyticsService, DaxLevelAnalyticsService>,
                                 public virtual IDaxLevelAnalyticsService {
public:
    /// Takes the analytics service and the level-info service.
    void Construct(const Dependencies& deps) override;

protected:
    Engine::Ref<Analytics::IVekAnalytics> Analytics() const { return analytics; }
    Engine::Ref<IDaxLevelInfoService> LevelInfoService() const { return levelInfoService; }

    void OnReady() override;
    void OnDestructed() override;
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() {}

private:
    template <class Message>
    void ReportOn(void (Analytics::IVekAnalytics::*report)(int));

    Engine::Ref<Analytics::IVekAnalytics> analytics;
    Engine::Ref<IDaxLevelInfoService> levelInfoService;
};

}  // namespace Vekora::Level
