/*
 * Brings up the success or fail screen some time after the matching level message, then turns
 * button clicks into requests for the next level or a restart. Each screen subscribes when ready
 * and then hides; a level message starts a delay that ends in showing it. Leaving hides the screen
 * again before the request is published.
 */
#include "levels/views/dax_end_level_views.h"

#include "core/messages/vek_message_bus.h"
#include "engine/time/timers.h"
#include "engine/world/world.h"
#include "ui/effects/vek_effects_player.h"

namespace Vekora::Level::Views {

using Events::DaxLevelEvents;

void DaxEndLevelViewBase::Describe(Engine::TypeOf<DaxEndLevelViewBase>& type) {
    type.Base<DaxBaseView>()
        .Abstract()
        .Field("defaultShowViewDelaySeconds", &DaxEndLevelViewBase::defaultShowViewDelaySeconds)
        .Field("nextButton", &DaxEndLevelViewBase::nextButton)
        .Field("restartButton", &DaxEndLevelViewBase::restartButton);
}

void DaxEndLevelViewBase::OnReady() {
    RegisterEventHandlers();
    Hide();
}

void DaxEndLevelViewBase::RegisterEventHandlers() {
    // The handlers are virtual, so the derived view decides what a click does. The set holds the
    // subscriptions until `UnRegisterEventHandlers` clears them.
    if (const auto next = NextButton()) {
        clicks.Add(next->Clicked().Subscribe(this, &DaxEndLevelViewBase::HandleOnNextButtonClick));
    }
    if (const auto restart = RestartButton()) {
        clicks.Add(restart->Clicked().Subscribe(this, &DaxEndLevelViewBase::HandleOnRestartButtonClick));
    }
}

void DaxEndLevelViewBase::ShowWithDelay(std::optional<Engine::Duration> showViewDelaySeconds) {
    // A delay of zero in the message still counts as given; only an absent one falls back to the
    // default.
    const double delay =
        showViewDelaySeconds ? Engine::ToSeconds(*showViewDelaySeconds) : DefaultShowViewDelaySeconds();
    Engine::Timers::After(this, delay, [this] { Show(); });
}

void DaxEndLevelViewBase::LeaveForNextLevel() {
    // Hiding first locks the buttons before the message goes out.
    Hide();
    VekMessageBus::Publish(DaxLevelEvents::OnLoadNext());
}

void DaxEndLevelViewBase::LeaveForRestart() {
    Hide();
    VekMessageBus::Publish(DaxLevelEvents::OnRestart());
}

void DaxSuccessLevelView::RegisterEventHandlers() {
    // The base call connects the buttons; an override without it would leave them dead.
    DaxEndLevelViewBase::RegisterEventHandlers();
    VekMessageBus::OnEvent<DaxLevelEvents::OnSuccess>().Subscribe(this,
                                                                  &DaxSuccessLevelView::HandleOnSuccessLevelEvent);
}

void DaxSuccessLevelView::HandleOnSuccessLevelEvent(const DaxLevelEvents::OnSuccess& ev) {
    // The effects start at once, while the screen itself still waits for its delay. A position in
    // the message moves them there; otherwise they play without one.
    if (const auto player = Engine::World::FindFirst<UI::VekEffectsPlayer>()) {
        if (ev.EffectsPlayerPosition) {
            player->PlayAt(*ev.EffectsPlayerPosition);
        } else {
            player->Play();
        }
    }
    ShowWithDelay(ev.ShowViewDelaySeconds);
}

void DaxFailLevelView::RegisterEventHandlers() {
    DaxEndLevelViewBase::RegisterEventHandlers();
    VekMessageBus::OnEvent<DaxLevelEvents::OnFail>().Subscribe(this, &DaxFailLevelView::HandleOnFailLevelEvent);
}

void DaxFailLevelView::HandleOnFailLevelEvent(const DaxLevelEvents::OnFail& ev) {
    ShowWithDelay(ev.ShowViewDelaySeconds);
}

}  // namespace Vekora::Level::Views
