/*
 * Drives the player's runner from OnFrame, which measures the track, saves the position, takes a
 * tap, moves the body and lets the click index decay, in that order. Taps raise clickIndex;
 * AnimationSwitch, reached through SetSpeedEvent, turns it into a state, a clip and a speed in
 * Economy, which Move reads in the next frame. Reaching the end sets isFinish, which stops the
 * earnings and keeps a track from ending twice. A boost bypasses the switch and earns in each
 * frame until isBoost is cleared.
 */
#include "game/runner/player_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "core/messages/vek_message_bus.h"
#include "engine/assets/template.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/upgrade.h"
#include "game/hud/fade_text.h"
#include "game/hud/ui_manager.h"
#include "game/hud/vibration_manager.h"
#include "game/runner/position_custom_asset.h"
#include "game/runner/simple_clip_player.h"
#include "levels/dax_level_events.h"

namespace Vekora::Brisko::Domain {

using Engine::CanvasGroup;
using Engine::Image;
using Engine::VirtualCamera;
namespace Time = Engine::Time;
namespace Tweens = Engine::Tweens;

namespace {

constexpr double FinishDistance = 6;  ///< A track ends with this much of it left.
constexpr float ClickDecay = 0.8f;    ///< The share of the click index that goes in a second.

/// How fast the clips play at a click index. Nothing leaves the speed as it was.
std::optional<float> WalkClipSpeed(float c) {
    // An index of 4 gives 1, 6 gives 1.8 and 8 gives 2.1. Exactly 7 gets 1.5, and exactly 5 gives
    // nothing.
    if (c > 7) return 2.1f;
    if (c > 5) return c < 7 ? 1.8f : 1.5f;
    return c < 5 ? std::optional(1.0f) : std::nullopt;
}

std::optional<float> RunClipSpeed(float c) {
    if (c > 9) return 2.5f;
    if (c > 5.5f && c < 9) return 2.0f;
    return c > 4 && c < 5.5f ? std::optional(1.5f) : std::nullopt;
}

}  // namespace

void Describe(Engine::TypeOf<PlayerState>& type) {
    type.Value("WalkState", PlayerState::WalkState)
        .Value("SlowWalkState", PlayerState::SlowWalkState)
        .Value("FastWalkState", PlayerState::FastWalkState);
}

void PlayerController::Describe(Engine::TypeOf<PlayerController>& type) {
    type.Base<VekSceneSingletonBase>()
        .Field("_clipPlayer", &PlayerController::_clipPlayer)
        .Field("WalkSpeed", &PlayerController::WalkSpeed)
        .Field("distance", &PlayerController::distance)
        .Field("distance2", &PlayerController::distance2)
        .Field("SlowSpeed", &PlayerController::SlowSpeed)
        .Field("_fadeText", &PlayerController::_fadeText)
        .Field("_hand", &PlayerController::_hand)
        .Field("totalDistanceText", &PlayerController::totalDistanceText)
        .Field("_lowWind", &PlayerController::_lowWind)
        .Field("_IntenseWind", &PlayerController::_IntenseWind)
        .Field("clickIndex", &PlayerController::clickIndex)
        .Field("toSpawnText", &PlayerController::toSpawnText)
        .Field("toFadeDuration", &PlayerController::toFadeDuration)
        .Field("spawnRate", &PlayerController::spawnRate)
        .Field("spawnRateVibration", &PlayerController::spawnRateVibration)
        .Field("followCamera", &PlayerController::followCamera)
        .Field("PositionConfig", &PlayerController::positionConfig)
        .Field("finishUI", &PlayerController::finishUI)
        .Operation("SpawnText", &PlayerController::SpawnText)
        .Operation("CompleteLevel", &PlayerController::CompleteLevel);
}

void PlayerController::OnActivated() {
    // This class raises SetSpeedEvent in OnFrame and SpawnFadeText in SpawnText, and hears both
    // itself. OnDeactivated drops the subscriptions, so a second activation does not make each
    // handler run twice.
    subscriptions.Add(SetSpeedEvent->Subscribe(this, &PlayerController::AnimationSwitch));
    subscriptions.Add(SpawnFadeText->Subscribe(this, &PlayerController::SpawnGainedMoney));
    subscriptions.Add(Upgrade::OnBoost->Subscribe(this, &PlayerController::SetSpeedOnBoost));
    subscriptions.Add(UIManager::SetPositionEvent->Subscribe(this, &PlayerController::setBeginPos));
}

void PlayerController::OnReady() {
    rb = GetComponent<Engine::RigidBody>();
    _playerState = PlayerState::WalkState;
    _clipPlayer->PlayAnimation(WalkClip);
    GetTransform().SetLocalPosition(positionConfig->Position().Value());
    _progressBar = Engine::World::Find("ProgressBar")->GetComponent<Image>();
    // Any other track could never be finished.
    if (const int track = Economy()->Levelindex(); track != 0 && track != 1) Economy()->SetLevelindex(0);
}

void PlayerController::OnFrame() {
    FadeHint();
    // A finish in the first call already changes the stored track, so the second call can go on to
    // measure the other one in the same frame.
    CheckDistance(0);
    CheckDistance(1);
    SavePositionWhenDue();
    TakeTap();
    if (isBoost && !*isFinish) SpawnText();
    Move();
    // Comes after the tap and before the decay, so a tap counts in full. The speed set here
    // reaches the body one frame later, as Move has already run.
    SetSpeedEvent->Raise();
    // A frame of 0.02 s takes 1.6 percent, so 5 becomes 4.92. Steady tapping settles near the taps
    // per second divided by 0.8: four a second hold about 5.
    clickIndex = Engine::Lerp(clickIndex, 0.0f, Time::Delta() * ClickDecay);
    Zoom();
    if (*isFinish) _hand->GetSceneObject().SetActive(false);
}

void PlayerController::FadeHint() {
    // From 1 to 2 no new fade starts, so an index wavering around one limit does not make the hand
    // flicker.
    if (clickIndex >= 1 && clickIndex <= 2) return;
    Tweens::To(*_hand, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, clickIndex < 1 ? 1.0f : 0.0f, 0.5f);
}

void PlayerController::CheckDistance(int track) {
    if (Economy()->Levelindex() != track) return;
    const bool isShort = track == 0;
    const int length = TrackLength();
    // The distance run is cut to whole units: at z 1999 on a track of 10000, 9995 are done and 5
    // remain, which is near enough to finish.
    const double remaining = length - std::trunc(static_cast<double>(GetTransform().LocalPosition().z * DistanceScale));

    const float progress = Engine::Clamp01(1 - static_cast<float>(remaining) / static_cast<float>(length));
    Tweens::To(*_progressBar, &Image::FillAmount, &Image::SetFillAmount, progress, 0.1f);
    if (isShort) totalDistanceText->GetSceneObject().SetActive(true);
    if (remaining >= 1) totalDistanceText->SetValue(fmt::format("{:.0f}", remaining));
    // The flag matters in later frames too: after the long track the stored index is 0, and the
    // runner, already beyond the short track's length, would finish again at once.
    if (remaining > FinishDistance || *isFinish) return;

    *isFinish = true;
    if (!isShort) finishUI->SetActive(true);
    totalDistanceText->GetSceneObject().SetActive(false);
    // Turns 0 into 1 and 1 into 0, so from here on TrackLength gives the length of the next track.
    Economy()->IncreaseLevelIndex(isShort ? 1 : -1);
    Economy()->IncreaseLevelEnd(1);
    Economy()->SetCurrentSpeed(1);
    StartRoutine(setLevelEnd());
}

Engine::Routine PlayerController::setLevelEnd() {
    finishUI->SetActive(true);
    co_await Engine::Delay(10);
    Economy()->IncreaseLevelEnd(-1);
    Economy()->SetCurrentSpeed(1);
}

void PlayerController::SavePositionWhenDue() {
    recordTimer += Time::Delta();
    if (recordTimer < spawnRate) return;
    // The timer first: a save that fails is tried again in five seconds, not in every frame.
    recordTimer = 0;
    positionConfig->Position().SetValue(GetTransform().LocalPosition());
}

void PlayerController::TakeTap() {
    const Engine::Touch* touch = Engine::Input::FirstTouch();
    if (!touch || touch->phase != Engine::TouchPhase::Began || isBoost) return;
    clickIndex += 1;
    if (!*isFinish) SpawnText();
    // A save sets recordTimer back to 0 earlier in the same frame, so with the defaults the first
    // half second of every five passes without a haptic.
    if (recordTimer >= spawnRateVibration) PlayHapticIfSwitchedOn(Engine::HapticKind::MediumImpact);
}

void PlayerController::Move() {
    const float factor = isBoost ? 0.8f : 0.1f;
    // The factor times 10 is 1 without a boost and 8 with one. At a rate of 1, a speed of 5 gives
    // 5 units a second, and 5 + 2 in a boost gives 56. The whole velocity is replaced, so sideways
    // or falling motion does not last.
    movement = Engine::WorldForward * Economy()->CurrentSpeed() * Economy()->SpeedRate() * factor * 10.0f;
    rb->SetVelocity(movement);
}

void PlayerController::Zoom() {
    const Engine::Touch* touch = Engine::Input::FirstTouch();
    if (!touch) return;
    const bool hasBegun = touch->phase == Engine::TouchPhase::Began;
    Tweens::To(*followCamera, &VirtualCamera::FieldOfView, &VirtualCamera::SetFieldOfView, hasBegun ? 43.0f : 40.0f,
               hasBegun ? 0.2f : 1.0f)
        .SetEase(Engine::Ease::InOutSine);
}

void PlayerController::SpawnText() {
    SpawnFadeText->Raise(toSpawnText + Engine::NumberText::OneDecimal(Economy()->MoneyPerClick()), toFadeDuration);
    Economy()->AddCoin(Economy()->MoneyPerClick());
    AddMoneyEvent->Raise();
}

void PlayerController::CompleteLevel() { VekMessageBus::Publish(Level::Events::DaxLevelEvents::OnSuccess()); }

void PlayerController::AnimationSwitch() {
    if (isBoost) return;
    currentAnimationName = _clipPlayer->GetCurrentAnimationName();
    // Both tests can hold, and then the second wins: with limits of 0 and 3.6, an index of 4 runs
    // and 3 walks. At or below WalkSpeed the state stays as it was.
    if (clickIndex > WalkSpeed) _playerState = PlayerState::WalkState;
    if (clickIndex > SlowSpeed) _playerState = PlayerState::SlowWalkState;

    const bool isWalking = _playerState == PlayerState::WalkState;
    // A change of clip ends this call, and the speeds follow in the next frame. Both clips must be
    // in the clip player's list: a missing one leaves the name unchanged, and the speeds below
    // would never be reached.
    if (const char* clip = isWalking ? WalkClip : RunClip; currentAnimationName != clip) {
        _clipPlayer->PlayAnimation(clip);
        currentAnimationName = _clipPlayer->GetCurrentAnimationName();
        return;
    }
    Economy()->SetCurrentSpeed(isWalking ? 5 : 10);
    if (const auto speed = isWalking ? WalkClipSpeed(clickIndex) : RunClipSpeed(clickIndex)) {
        _clipPlayer->SetStateSpeed(*speed);
    }
}

void PlayerController::SpawnGainedMoney(const std::string& text, float duration) {
    if (!*isFinish) Instantiate(*_fadeText)->GetComponentInChildren<FadeText>()->SetValue(text, duration);
}

void PlayerController::SetSpeedOnBoost() {
    constexpr float clipSpeed = 4;
    isBoost = true;
    _lowWind->GetSceneObject().SetActive(false);
    _IntenseWind->GetSceneObject().SetActive(true);
    // This acts on what was played last, so the first call reaches the outgoing clip and the one
    // after PlayAnimation reaches the run clip.
    _clipPlayer->SetStateSpeed(clipSpeed);
    _clipPlayer->PlayAnimation(RunClip);
    _clipPlayer->SetStateSpeed(clipSpeed);
    Economy()->AddCurrentSpeed(BoostSpeed);
}

void PlayerController::setBeginPos() {
    // The start is stored before the transform takes it, so a restart ahead of the next timed save
    // does not bring back the old place.
    positionConfig->Position().SetValue({});
    GetTransform().SetLocalPosition(positionConfig->Position().Value());
    Economy()->SetSpeedindex(0);
    Economy()->SetIncomeindex(0);
}

}  // namespace Vekora::Brisko::Domain
