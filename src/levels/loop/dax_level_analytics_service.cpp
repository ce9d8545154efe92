/*
 * Turns three level messages into analytics calls. Once ready, it takes the two shared services
 * and subscribes one handler for each message. A handler asks for the level record when its
 * message arrives, so it reports the count of advances as it stands then.
 */
#include "levels/loop/dax_level_analytics_service.h"

#include "analytics/vek_analytics_service.h"
#include "core/messages/vek_message_bus.h"
#include "levels/dax_level_events.h"

namespace Vekora::Level {

using Analytics::IVekAnalytics;
using Events::DaxLevelEvents;

void DaxLevelAnalyticsService::Construct(const Dependencies& deps) {
    analytics = DependencyAt<IVekAnalytics>(deps, 0);
    levelInfoService = DependencyAt<IDaxLevelInfoService>(deps, 1);
}

void DaxLevelAnalyticsService::OnReady() {
    // The services must be in place before the handlers are registered, because a handler uses
    // both without a null check.
    Construct({Analytics::VekAnalyticsService::Instance(), DaxLevelInfoService::Instance()});
    RegisterEventHandlers();
}

void DaxLevelAnalyticsService::OnDestructed() {
    VekGlobalSingletonBase::OnDestructed();
    UnRegisterEventHandlers();
}

// The member pointer picks the analytics call, so one body serves all three messages.
template <class Message>
void DaxLevelAnalyticsService::ReportOn(void (IVekAnalytics::*report)(int)) {
    VekMessageBus::OnEvent<Message>().Subscribe(this, [this, report](const Message&) {
        // Without a level loader there is no record, and nothing has advanced.
        const auto record = levelInfoService->LevelInfo();
        (*analytics.*report)(record ? record->FakeLevelIndex : 0);
    });
}

void DaxLevelAnalyticsService::RegisterEventHandlers() {
    ReportOn<DaxLevelEvents::OnFail>(&IVekAnalytics::LevelFail);
    ReportOn<DaxLevelEvents::OnStart>(&IVekAnalytics::LevelStart);
    ReportOn<DaxLevelEvents::OnSuccess>(&IVekAnalytics::LevelSuccess);
}

}  // namespace Vekora::Level
