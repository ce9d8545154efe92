/*
 * Turns three purchase messages into design events whose value is the elapsed time in seconds. The
 * config's counters stand apart from this: they are described as saved fields and saved on change,
 * but no report reads or raises them.
 */
#include "game/analytics/app_basic_analytics.h"

#include "core/messages/vek_message_bus.h"
#include "game/economy/upgrade_events.h"
#include "game/locate_config.h"

namespace Vekora::Brisko {

void AppBasicAnalyticsConfig::Describe(Engine::TypeOf<AppBasicAnalyticsConfig>& type) {
    type.Base<VekCustomAssetConfigBase>()
        .Field("IncomeCount", &AppBasicAnalyticsConfig::incomeCount, SavedValue)
        .Field("BoostCount", &AppBasicAnalyticsConfig::boostCount, SavedValue)
        .Field("SpeedCount", &AppBasicAnalyticsConfig::speedCount, SavedValue);
}

void AppBasicAnalyticsConfig::RegisterEventHandlers() {
    VekCustomAssetConfigBase::RegisterEventHandlers();
    SaveOnChange(BoostCount(), IncomeCount(), SpeedCount());
}

Engine::Ref<AppBasicAnalyticsConfig> AppBasicAnalyticsEventsListener::Config() { return LocateConfig(config); }

// The type picks the message, whose content is not used. The handler keeps only the pointer
// `eventName`, so the text must outlive the subscription, as a string literal does.
template <class Purchase>
void AppBasicAnalyticsEventsListener::Report(const char* eventName) {
    VekMessageBus::OnEvent<Purchase>().Subscribe(this, [this, eventName](const Purchase&) {
        Analytics()->NewDesignEvent(eventName, static_cast<float>(Engine::ToSeconds(ElapsedTime())));
    });
}

void AppBasicAnalyticsEventsListener::RegisterEventHandlers() {
    Report<UpgradeEvents::OnBoost>("Upgrade:Boost");
    Report<UpgradeEvents::OnIncome>("Upgrade:Income");
    Report<UpgradeEvents::OnSpeed>("Upgrade:Speed");
}

}  // namespace Vekora::Brisko
