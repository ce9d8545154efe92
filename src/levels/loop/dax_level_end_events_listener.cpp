/*
 * Routes four level messages once the loader has been fetched from the same scene object. The two
 * outcomes only publish a further message and never touch the loader; a load starts when a
 * separate request for the next level or a restart arrives.
 */
#include "levels/loop/dax_level_end_events_listener.h"

#include "core/messages/vek_message_bus.h"

namespace Vekora::Level {

using Events::DaxLevelEvents;

void DaxLevelEndEventsListener::Construct(const Dependencies& deps) {
    SetLevelLoadService(DependencyAt<IDaxLevelLoadService>(deps, 0));
}

void DaxLevelEndEventsListener::OnReady() {
    // This comes before the subscriptions because two of the handlers call the loader without
    // checking it.
    Construct({GetComponent<IDaxLevelLoadService>()});
    RegisterEventHandlers();
}

void DaxLevelEndEventsListener::RegisterEventHandlers() {
    using Self = DaxLevelEndEventsListener;
    VekMessageBus::OnEvent<DaxLevelEvents::OnFail>().Subscribe(this, &Self::HandleOnFailLevelEvent);
    VekMessageBus::OnEvent<DaxLevelEvents::OnLoadNext>().Subscribe(this, &Self::HandleOnLoadNextLevelEvent);
    VekMessageBus::OnEvent<DaxLevelEvents::OnRestart>().Subscribe(this, &Self::HandleOnRestartLevelEvent);
    VekMessageBus::OnEvent<DaxLevelEvents::OnSuccess>().Subscribe(this, &Self::HandleOnSuccessLevelEvent);
}

void DaxLevelEndEventsListener::HandleOnFailLevelEvent(const DaxLevelEvents::OnFail&) {
    // Published just as a success publishes it, so a subscriber that needs the outcome must listen
    // to `OnFail` or `OnSuccess`.
    VekMessageBus::Publish(DaxLevelEvents::OnEnd());
}

void DaxLevelEndEventsListener::HandleOnLoadNextLevelEvent(const DaxLevelEvents::OnLoadNext&) {
    LevelLoadService()->LoadNextLevel();
}

void DaxLevelEndEventsListener::HandleOnRestartLevelEvent(const DaxLevelEvents::OnRestart&) {
    LevelLoadService()->RestartLevel();
}

void DaxLevelEndEventsListener::HandleOnSuccessLevelEvent(const DaxLevelEvents::OnSuccess&) {
    VekMessageBus::Publish(DaxLevelEvents::OnEnd());
}

}  // namespace Vekora::Level
