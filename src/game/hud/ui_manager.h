#pragma once

#include "engine/reactive/event.h"
#include "game/economy/economy.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Vekora::Brisko {

/// The HUD of a level: the coin labels, the settings panel with the game's haptic switch, and the continue button.
class UIManager : public VekSceneSingletonBase<UIManager> {
public:
    static void Describe(Engine::TypeOf<UIManager>& type);

    static constexpr float FinishReward = 300;

    /// The last step of the continue button: the race goes back to its start.
    static inline Engine::PerRun<Engine::Event<>> SetPositionEvent;

    const Engine::Ref<Engine::Transform>& SettingPanel() const { return settingPanel; }

    /// Writes the coin labels and pulses the coin icon.
    void MoneyChange();
    /// The continue button. It pays and moves on once for each finish, however often it is pressed.
    void FinishFlip();
    /// Flips the game's haptic switch. The HUD binds it to its button by itself.
    void vibrationButtonOff();
    /// Shows the picture of the switch's stored state.
    void checkVibrate();
    void FlipSetting() { ScaleSettingPanel(1); }
    void CloseSetting() { ScaleSettingPanel(0); }

private:
    static Engine::Ref<Brisko::Economy> Economy() { return Brisko::Economy::Instance(); }

    void OnActivated() override;
    void OnDeactivated() override { gains.End(); }
    void OnReady() override;

    template <class Purchase>
    void WriteLabelsAfter();
    void WriteLabels();
    void ScaleSettingPanel(float scale);

    Engine::Ref<Engine::Image> CornerMoneyImage;
    Engine::Ref<Engine::Transform> settingPanel;
    Engine::Ref<Engine::Image> hapticButtonImage;
    Engine::Ref<Engine::Sprite> onVibrateImage, offVibrateImage;
    Engine::Ref<Engine::Text> cornerCoinText;
    Engine::Ref<Engine::Text> gainedMoneyPerSecond;  ///< Shows the coins per tap.
    Engine::Ref<Engine::Button> vibrationButton;
    Engine::Subscription gains;
};

}  // namespace Vekora::Brisko
