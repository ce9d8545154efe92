#pragma once

#include <optional>
#include <string>

#include "engine/reactive/event.h"
#include "game/economy/economy.h"
#include "game/runner/character.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class RigidBody;
class Template;
class Text;
class VirtualCamera;
}  // namespace Engine

namespace Vekora::Brisko {
class PositionCustomAsset;
class SimpleClipPlayer;
}  // namespace Vekora::Brisko

namespace Vekora::Brisko::Domain {

/// `SlowWalkState` is running.
enum class PlayerState { WalkState, SlowWalkState, FastWalkState };
void Describe(Engine::TypeOf<PlayerState>& type);

/// The player's runner. Each tap earns coins and adds 1 to the click index, which keeps decaying and decides between
/// walking and running. The tracks alternate between a short one and a long one.
class PlayerController : public VekSceneSingletonBase<PlayerController>, public virtual ICharacter {
public:
    static void Describe(Engine::TypeOf<PlayerController>& type);

    static constexpr const char* WalkClip = "Walking";
    static constexpr const char* RunClip = "SlowRun";
    static constexpr const char* FastRunClip = "FastRun";
    /// Distance units to one world unit.
    static constexpr float DistanceScale = 5;
    /// What a boost adds to the speed factor.
    static constexpr float BoostSpeed = 2;

    /// Set at the end of a track, and cleared by the continue button. Meanwhile nothing is earned.
    static inline Engine::PerRun<bool> isFinish;
    /// Once in every frame.
    static inline Engine::PerRun<Engine::Event<>> SetSpeedEvent;
    /// For every gain, before it is added: its text and a duration in seconds.
    static inline Engine::PerRun<Engine::Event<const std::string&, float>> SpawnFadeText;
    /// For every gain, after it has been added.
    static inline Engine::PerRun<Engine::Event<>> AddMoneyEvent;

    float ClickIndex() const { return clickIndex; }
    void SetClickIndex(float value) { clickIndex = value; }
    bool IsBoost() const { return isBoost; }
    void SetIsBoost(bool value) { isBoost = value; }
    const Engine::Ref<PositionCustomAsset>& PositionConfig() const { return positionConfig; }
    void SetPositionConfig(const Engine::Ref<PositionCustomAsset>& value) { positionConfig = value; }

    /// Of the stored track, in distance units.
    int TrackLength() const { return Economy()->Levelindex() == 1 ? distance2 : distance; }

    /// One gain of the coins per tap.
    void SpawnText();
    /// Tells the level framework that the level is won.
    void CompleteLevel();

protected:
    /// The finish is measured by distance, so a zone, the "FinishPoint" included, changes nothing.
    void OnZoneEnter(Engine::Collider&) override {}
    void OnActivated() override;
    void OnReady() override;
    void OnFrame() override;
    void OnDeactivated() override { subscriptions.Clear(); }

private:
    static Engine::Ref<Brisko::Economy> Economy() { return Brisko::Economy::Instance(); }

    void FadeHint();
    void CheckDistance(int track);
    void SavePositionWhenDue();
    void TakeTap();
    void Move();
    void Zoom();
    Engine::Routine setLevelEnd();

    void AnimationSwitch();
    void SpawnGainedMoney(const std::string& text, float duration);
    void SetSpeedOnBoost();
    void setBeginPos();

    Engine::Ref<SimpleClipPlayer> _clipPlayer;
    float WalkSpeed = 0;     ///< The click index above which it walks, from 0 to 3.5.
    int distance = 10000;    ///< Track 0.
    int distance2 = 20000;   ///< Track 1.
    float SlowSpeed = 3.6f;  ///< The click index above which it runs, from 3.6 to 8.
    Engine::Ref<Engine::Template> _fadeText;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::CanvasGroup> _hand;
    Engine::Ref<Engine::Text> totalDistanceText;
    Engine::Ref<Engine::ParticleSystem> _lowWind, _IntenseWind;
    float clickIndex = 0;
    std::string toSpawnText = "+";
    float toFadeDuration = 1;
    float spawnRate = 5;              ///< Seconds between two saves of the position.
    float spawnRateVibration = 0.5f;  ///< Seconds after a save before a tap may play a haptic.
    float recordTimer = 0;            ///< Seconds since the last save.
    bool isBoost = false;
    Engine::Vector3 movement;
    PlayerState _playerState = PlayerState::WalkState;
    std::optional<std::string> currentAnimationName;
    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Engine::VirtualCamera> followCamera;
    Engine::Ref<PositionCustomAsset> positionConfig;
    Engine::Ref<Engine::SceneObject> finishUI;
    Engine::SubscriptionSet subscriptions;
};

}  // namespace Vekora::Brisko::Domain
