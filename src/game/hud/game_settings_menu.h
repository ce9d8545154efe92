#pragma once

#include "config/assets/switch_configs.h"
#include "core/singletons/vek_singleton_base.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Vekora::Brisko {

/// One switch of the settings menu: a button, and a picture that covers it while it is off.
class GameSettingsMenuItemButtonView : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<GameSettingsMenuItemButtonView>& type);

    const Engine::Ref<Engine::Button>& Button() const { return button; }
    void SetIsOn(bool value);

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> isOffImage;
};

/// Marks the button that opens the settings.
class GameSettingsMenuButtonView : public Engine::Behaviour {};

/// The settings menu. Its switch flips the vibration configuration, once the punch of the press has played.
class GameSettingsMenuView : public VekGlobalSingletonBase<GameSettingsMenuView> {
public:
    static void Describe(Engine::TypeOf<GameSettingsMenuView>& type);

    virtual Engine::Ref<VekVibrationConfig> Config();

protected:
    void OnReady() override;
    virtual void RegisterEventHandlers();
    /// The HUD owns the panel, and closes it.
    virtual void Hide() {}

private:
    void FlipVibration();
    void ShowVibration();

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<GameSettingsMenuItemButtonView> vibrationButton;
    Engine::Ref<VekVibrationConfig> config;
};

/// The menu lasts for the whole run, while each level brings its own settings panel. This makes the two one: it gives
/// its object the scale of the current panel, so that the menu opens and closes with it.
class SettingsPanelFollower : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<SettingsPanelFollower>& type);

    void ClosePanel();

private:
    void OnLateFrame() override;
};

}  // namespace Vekora::Brisko
