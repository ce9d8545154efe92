#pragma once

#include "analytics/vek_basic_analytics_events_listener_base.h"
#include "config/assets/vek_custom_asset_config_base.h"

namespace Vekora::Brisko {

/// Saved purchase counters for the listener below. The game does not count with them.
class AppBasicAnalyticsConfig : public VekCustomAssetConfigBase {
public:
    using Counter = Engine::Reactive<int>;

    static void Describe(Engine::TypeOf<AppBasicAnalyticsConfig>& type);

    virtual Counter& IncomeCount() { return incomeCount; }
    virtual void SetIncomeCount(const Counter& value) { ReplaceSavedValue(incomeCount, value); }
    virtual Counter& BoostCount() { return boostCount; }
    virtual void SetBoostCount(const Counter& value) { ReplaceSavedValue(boostCount, value); }
    virtual Counter& SpeedCount() { return speedCount; }
    virtual void SetSpeedCount(const Counter& value) { ReplaceSavedValue(speedCount, value); }

protected:
    void RegisterEventHandlers() override;

private:
    Counter incomeCount, boostCount, speedCount;
};

/// Reports each purchase as a design event, with the real seconds since the listener was created.
class AppBasicAnalyticsEventsListener
    : public Analytics::VekBasicAnalyticsEventsListenerBase<AppBasicAnalyticsEventsListener> {
public:
    Engine::Ref<AppBasicAnalyticsConfig> Config();

protected:
    void RegisterEventHandlers() override;

private:
    template <class Purchase>
    void Report(const char* eventName);

    Engine::Ref<AppBasicAnalyticsConfig> config;
};

}  // namespace Vekora::Brisko
