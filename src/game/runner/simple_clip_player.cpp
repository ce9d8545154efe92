/*
 * Starts clips on _playback and remembers two things: _currentState, whose speed SetStateSpeed
 * changes, and currentAnimation, which is set only by playing a clip by name.
 */
#include "game/runner/simple_clip_player.h"

namespace Vekora::Brisko {

using Engine::AnimationClip;
using Engine::Ref;

void SimpleClipPlayer::Describe(Engine::TypeOf<SimpleClipPlayer>& type) {
    type.Field("_playback", &SimpleClipPlayer::_playback)
        .Field("_fadeDuration", &SimpleClipPlayer::_fadeDuration)
        .Field("_clips", &SimpleClipPlayer::_clips)
        .Field("_playDefault", &SimpleClipPlayer::_playDefault)
        .Operation("PlayAnimation", &SimpleClipPlayer::PlayByName)
        .Operation("SetStateSpeed", &SimpleClipPlayer::SetStateSpeed)
        .Operation("StopPlayback", &SimpleClipPlayer::StopPlayback);
}

void SimpleClipPlayer::OnReady() {
    // Goes by name so that the current name is known from the start. With this switched on, an
    // empty list makes at(0) throw.
    if (_playDefault) PlayAnimation(_clips.at(0)->Name());
}

void SimpleClipPlayer::PlayAnimation(std::string_view clipName) {
    const Ref<AnimationClip> clip = GetAnimationClipByName(clipName);
    // A failed lookup leaves both fields alone, so the earlier clip keeps its name and still takes
    // speed changes. A clip of 2 s fades in over 0.4 s.
    if (!_playback || !clip) return;
    _currentState = _playback->Play(clip, clip->Length() * 0.2f);
    currentAnimation = clip;
}

void SimpleClipPlayer::PlayAnimation(const Ref<AnimationClip>& clip) {
    if (_playback && clip) _currentState = _playback->Play(clip, _fadeDuration);
}

void SimpleClipPlayer::PlayMixer(const Engine::LinearMixer& transition, float speed) {
    _currentState = _playback->Play(transition, _fadeDuration);
    // Play has just replaced the state; set any earlier, the speed would go to the previous one.
    SetStateSpeed(speed);
}

void SimpleClipPlayer::SetStateSpeed(float speed) {
    // Before the first play there is no state, and the speed is dropped, not kept for later.
    if (_currentState) _currentState->SetSpeed(speed);
}

Ref<AnimationClip> SimpleClipPlayer::GetAnimationClipByName(std::string_view clipName) const {
    for (const Ref<AnimationClip>& clip : _clips) {
        if (clip && clip->Name() == clipName) return clip;
    }
    return {};
}

std::optional<std::string> SimpleClipPlayer::GetCurrentAnimationName() const {
    return currentAnimation ? std::optional(currentAnimation->Name()) : std::nullopt;
}

void ClipPlayerExample::Describe(Engine::TypeOf<ClipPlayerExample>& type) {
    type.Field("_clipPlayer", &ClipPlayerExample::_clipPlayer)
        .Operation("PlayAnimation", &ClipPlayerExample::PlayAnimation);
}

}  // namespace Vekora::Brisko
