#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

namespace Vekora::Animation {

/// Plays the clips of a list by their names, and any other clip or mixer, all with the same fade.
class VekSimpleClipPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekSimpleClipPlayer>& type);

    const Engine::Ref<Engine::ClipPlayback>& Playback() const { return playback; }
    /// That of the latest play; null before the first.
    const std::shared_ptr<Engine::ClipState>& CurrentState() const { return currentState; }

    /// Fades over from whatever is playing.
    void PlayAnimation(const Engine::Ref<Engine::AnimationClip>& clip);
    /// Stops whatever is playing, then plays the list's first clip of exactly that name. Without one it does nothing.
    void PlayAnimation(const std::string& clipName);
    void PlayMixer(const Engine::LinearMixer& transition);
    void PlayMixer(const Engine::LinearMixer& transition, float speed);

protected:
    void SetPlayback(const Engine::Ref<Engine::ClipPlayback>& value) { playback = value; }
    void SetCurrentState(std::shared_ptr<Engine::ClipState> value) { currentState = std::move(value); }
    /// Seconds.
    float FadeDuration() const { return fadeDuration; }
    const std::vector<Engine::Ref<Engine::AnimationClip>>& Clips() const { return clips; }
    /// When the first clip of the list starts by itself. With both, it is at creation.
    bool IsPlayOnCreated() const { return isPlayOnCreated; }
    bool IsPlayOnReady() const { return isPlayOnReady; }

    void OnCreated() override;
    void OnReady() override;

private:
    void PlayFirstClip();

    Engine::Ref<Engine::ClipPlayback> playback;
    float fadeDuration = 0.1f;
    std::vector<Engine::Ref<Engine::AnimationClip>> clips;
    bool isPlayOnCreated = false, isPlayOnReady = false;
    std::shared_ptr<Engine::ClipState> currentState;
};

}  // namespace Vekora::Animation
