/*
 * Keeps the HUD in step with the economy and turns a finish into its reward. The labels are
 * written once at the start, then after each gain and each published purchase, and they read the
 * economy afresh each time. The subscription to gains lasts from activation to deactivation, while
 * those to the button and to purchases are made once, in OnReady. The haptic switch lives in the
 * economy, and the picture is drawn from it.
 */
#include "game/hud/ui_manager.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/messages/vek_message_bus.h"
#include "engine/application/app.h"
#include "engine/image/sprite.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/upgrade_events.h"
#include "game/runner/player_controller.h"

namespace Vekora::Brisko {

using Domain::PlayerController;
using Engine::Vector3;
using Level::Events::DaxLevelEvents;

void UIManager::Describe(Engine::TypeOf<UIManager>& type) {
    type.Base<VekSceneSingletonBase>()
        .Field("CornerMoneyImage", &UIManager::CornerMoneyImage)
        .Field("settingPanel", &UIManager::settingPanel)
        .Field("hapticButtonImage", &UIManager::hapticButtonImage)
        .Field("onVibrateImage", &UIManager::onVibrateImage)
        .Field("offVibrateImage", &UIManager::offVibrateImage)
        .Field("cornerCoinText", &UIManager::cornerCoinText)
        .Field("gainedMoneyPerSecond", &UIManager::gainedMoneyPerSecond)
        .Field("vibrationButton", &UIManager::vibrationButton)
        .Operation("FinishFlip", &UIManager::FinishFlip)
        .Operation("vibrationButtonOff", &UIManager::vibrationButtonOff)
        .Operation("FlipSetting", &UIManager::FlipSetting)
        .Operation("CloseSetting", &UIManager::CloseSetting);
}

void UIManager::OnActivated() {
    // Kept in a member so that OnDeactivated can end it. Without that, each new activation would
    // add another subscription.
    gains = PlayerController::AddMoneyEvent->Subscribe(this, &UIManager::MoneyChange);
    checkVibrate();
}

// The event serves only as a signal: its content is ignored, because the labels take their values
// from the economy.
template <class Purchase>
void UIManager::WriteLabelsAfter() {
    VekMessageBus::OnEvent<Purchase>().Subscribe(this, [this](const Purchase&) { WriteLabels(); });
}

void UIManager::OnReady() {
    Engine::App::FramePacing() = {.targetFrameRate = 100, .verticalSyncCount = 0};
    // This button is optional. The labels written next are not tested, so they must be set.
    if (vibrationButton) vibrationButton->Clicked().Subscribe(this, &UIManager::vibrationButtonOff);
    WriteLabels();
    WriteLabelsAfter<UpgradeEvents::OnIncome>();
    WriteLabelsAfter<UpgradeEvents::OnSpeed>();
    WriteLabelsAfter<UpgradeEvents::OnBoost>();
}

// Whole coins, so 2.5 shows as 2, 3.5 as 4 and -0.3 as 0. The coins per tap keep one decimal.
void UIManager::WriteLabels() {
    // A tie goes to the even neighbour. Adding zero takes the sign off a negative zero.
    cornerCoinText->SetValue(fmt::format("{:.0f}", std::nearbyint(Economy()->CurrentCoin()) + 0.0f));
    gainedMoneyPerSecond->SetValue(Engine::NumberText::OneDecimal(Economy()->MoneyPerClick()));
}

void UIManager::MoneyChange() {
    WriteLabels();
    Engine::Transform& icon = CornerMoneyImage->GetTransform();
    // Shrinks to half in 0.1 s, then returns to full size in another 0.1 s. Both targets are
    // absolute, so repeated pulses do not add up.
    Engine::Tweens::Scale(icon, Vector3(0.5f), 0.1f).OnComplete([&icon] {
        Engine::Tweens::Scale(icon, Vector3(1), 0.1f);
    });
}

void UIManager::FinishFlip() {
    // Reads and clears the flag in one step, so a second press finds it false and leaves before
    // the reward.
    if (!std::exchange(*PlayerController::isFinish, false)) return;
    VekMessageBus::Publish(DaxLevelEvents::OnSuccess());
    VekMessageBus::Publish(DaxLevelEvents::OnLoadNext());
    Economy()->AddCoin(FinishReward);
    // Raised after the reward is added, so subscribers find the coins already paid.
    SetPositionEvent->Raise();
}

void UIManager::vibrationButtonOff() {
    // A stored 1 becomes 0, and whatever else is stored becomes 1.
    Economy()->SetIsVibrate(Economy()->IsVibrate() == 1 ? 0 : 1);
    checkVibrate();
}

void UIManager::checkVibrate() {
    const int stored = Economy()->IsVibrate();
    // A stored value other than 0 or 1 leaves the picture as it is.
    if (stored == 0 || stored == 1) hapticButtonImage->SetSprite(stored == 1 ? onVibrateImage : offVibrateImage);
}

// SettingsPanelFollower copies this scale, so the settings menu follows the same 0.3 s movement.
void UIManager::ScaleSettingPanel(float scale) {
    Engine::Tweens::Scale(*settingPanel, Vector3(scale), 0.3f).SetEase(Engine::Ease::InOutSine);
}

}  // namespace Vekora::Brisko
