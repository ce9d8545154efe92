/*
 * Runs the two buttons of the settings menu and ties the menu's size to the settings panel of the
 * current HUD. A press plays a punch on the button, and only its completion runs the menu's step.
 * The vibration step changes the configuration and then draws the switch from the stored value.
 * SettingsPanelFollower reads the HUD's panel every late frame and passes a request to close on to
 * the HUD.
 */
#include "game/hud/game_settings_menu.h"

#include "core/async/punch_scale.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hud/ui_manager.h"
#include "game/locate_config.h"

namespace Vekora::Brisko {

using Tweening::VekTransformExt::DoPunchScale;

void GameSettingsMenuItemButtonView::Describe(Engine::TypeOf<GameSettingsMenuItemButtonView>& type) {
    type.Field("button", &GameSettingsMenuItemButtonView::button)
        .Field("isOffImage", &GameSettingsMenuItemButtonView::isOffImage);
}

void GameSettingsMenuItemButtonView::SetIsOn(bool value) { isOffImage->GetSceneObject().SetActive(!value); }

void GameSettingsMenuView::Describe(Engine::TypeOf<GameSettingsMenuView>& type) {
    type.Base<VekGlobalSingletonBase>()
        .Field("closeButton", &GameSettingsMenuView::closeButton)
        .Field("vibrationButton", &GameSettingsMenuView::vibrationButton);
}

// An empty result is not final: the locator is asked again on the next call, so a configuration
// that is loaded later is still found.
Engine::Ref<VekVibrationConfig> GameSettingsMenuView::Config() { return LocateConfig(config); }

void GameSettingsMenuView::OnReady() {
    ShowVibration();
    RegisterEventHandlers();
}

void GameSettingsMenuView::RegisterEventHandlers() {
    // The buttons need not go with the menu, so a punch may outlast it.
    const auto punchThen = [self = Engine::Ref(this)](Engine::Transform& pressed,
                                                      void (GameSettingsMenuView::*step)()) {
        DoPunchScale(pressed, [self, step] {
            if (self) (*self.*step)();
        });
    };
    // A call through a member pointer is still virtual, so an override of Hide in a derived menu
    // is the one that runs.
    closeButton->Clicked().Subscribe(
        this, [this, punchThen] { punchThen(closeButton->GetTransform(), &GameSettingsMenuView::Hide); });
    vibrationButton->Button()->Clicked().Subscribe(
        this, [this, punchThen] { punchThen(vibrationButton->GetTransform(), &GameSettingsMenuView::FlipVibration); });
}

void GameSettingsMenuView::FlipVibration() {
    // Without a configuration nothing flips, and the redraw below shows the switch as off.
    if (const auto vibration = Config()) vibration->IsEnabled().SetValue(!vibration->IsEnabled().Value());
    ShowVibration();
}

void GameSettingsMenuView::ShowVibration() { vibrationButton->SetIsOn(Config() && Config()->IsEnabled().Value()); }

void SettingsPanelFollower::Describe(Engine::TypeOf<SettingsPanelFollower>& type) {
    type.Operation("ClosePanel", &SettingsPanelFollower::ClosePanel);
}

void SettingsPanelFollower::ClosePanel() {
    if (const auto hud = UIManager::ExistingInstance()) hud->CloseSetting();
}

void SettingsPanelFollower::OnLateFrame() {
    const auto hud = UIManager::ExistingInstance();
    // Without a HUD the scale is zero, which keeps the menu closed.
    GetTransform().SetLocalScale(hud ? hud->SettingPanel()->LocalScale() : Engine::Vector3(0));
}

}  // namespace Vekora::Brisko
