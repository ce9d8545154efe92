/*
 * Announces the start of a level and hides the start screen, whether set off by the pointer, a
 * button or automatic skipping. All of these go through the same virtual start method.
 */
#include "levels/views/dax_start_level_views.h"

#include "core/messages/vek_message_bus.h"
#include "engine/input/input.h"

namespace Vekora::Level::Views {

using Events::DaxLevelEvents;

void DaxStartLevelViewBase::Describe(Engine::TypeOf<DaxStartLevelViewBase>& type) {
    type.Base<DaxBaseView>()
        .Abstract()
        .Field("isAutoSkipEnabled", &DaxStartLevelViewBase::isAutoSkipEnabled)
        .Operation("StartLevel", &DaxStartLevelViewBase::StartLevel);
}

void DaxStartLevelViewBase::StartLevel() {
    Hide();
    VekMessageBus::Publish(DaxLevelEvents::OnStart());
}

void DaxStartLevelViewBase::Show() {
    // With automatic skipping on, the screen stays down however often it is told to show.
    if (!IsAutoSkipEnabled()) DaxBaseView::Show();
}

void DaxStartLevelViewBase::OnReady() {
    // Subscribes before a possible automatic start, so the view is already listening when that
    // start is published.
    RegisterEventHandlers();
    if (IsAutoSkipEnabled()) StartLevel();
}

void DaxStartLevelViewBase::RegisterEventHandlers() {
    VekMessageBus::OnEvent<DaxLevelEvents::OnLoad>().Subscribe(this, &DaxStartLevelViewBase::HandleOnLoadLevelEvent);
}

void DaxStartLevelView::StartLevel() {
    // Set before the message goes out, so nothing that follows from it can make `OnFrame` start
    // the level again.
    SetIsInvokedStartLevel(true);
    DaxStartLevelViewBase::StartLevel();
}

void DaxStartLevelView::OnFrame() {
    // A held button reports true on every frame, so the flag is what limits a press to one start.
    if (!IsInvokedStartLevel() && Engine::Input::IsHeld(Engine::Key::LeftMouse)) StartLevel();
}

void DaxStartLevelButtonView::Describe(Engine::TypeOf<DaxStartLevelButtonView>& type) {
    type.Base<DaxStartLevelViewBase>().Field("button", &DaxStartLevelButtonView::button);
}

void DaxStartLevelButtonView::RegisterEventHandlers() {
    DaxStartLevelViewBase::RegisterEventHandlers();
    if (button) click = button->Clicked().Subscribe(this, &DaxStartLevelButtonView::StartLevel);
}

}  // namespace Vekora::Level::Views
