#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace Vekora::Brisko {

/// Plays a character's clips by name, cross-fading from one to the next.
class SimpleClipPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<SimpleClipPlayer>& type);

    /// Fades in over a fifth of the clip's length. An unknown name plays nothing.
    void PlayAnimation(std::string_view clipName);
    /// These two use the set fade duration, and leave the current name as it is.
    void PlayAnimation(const Engine::Ref<Engine::AnimationClip>& clip);
    void PlayMixer(const Engine::LinearMixer& transition, float speed);

    /// The speed of what was played last.
    void SetStateSpeed(float speed);
    Engine::Ref<Engine::AnimationClip> GetAnimationClipByName(std::string_view clipName) const;
    /// Of the clip that was played by name last.
    std::optional<std::string> GetCurrentAnimationName() const;
    Engine::Transform& GetAnimatorTransform() const { return _playback->GetTransform(); }
    void StopPlayback() { _playback->Stop(); }

private:
    void OnReady() override;
    void PlayByName(const std::string& clipName) { PlayAnimation(clipName); }

    Engine::Ref<Engine::ClipPlayback> _playback;
    float _fadeDuration = 0.1f;  ///< Seconds.
    std::vector<Engine::Ref<Engine::AnimationClip>> _clips;
    bool _playDefault = false;  ///< Whether it starts with the first clip.
    std::shared_ptr<Engine::ClipState> _currentState;
    Engine::Ref<Engine::AnimationClip> currentAnimation;
};

/// Shows how another component drives a `SimpleClipPlayer`.
class ClipPlayerExample : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<ClipPlayerExample>& type);

private:
    void PlayAnimation(const std::string& x) { _clipPlayer->PlayAnimation(x); }

    Engine::Ref<SimpleClipPlayer> _clipPlayer;
};

}  // namespace Vekora::Brisko
