/*
 * Starts clips and mixers on one playback and keeps the state of the latest play. Playing by name
 * and the automatic start both end in the overload that takes a clip, so the fade and the stored
 * state are handled alike.
 */
#include "ui/animation/vek_simple_clip_player.h"

#include <algorithm>

namespace Vekora::Animation {

using Engine::AnimationClip;
using Engine::Ref;

void VekSimpleClipPlayer::Describe(Engine::TypeOf<VekSimpleClipPlayer>& type) {
    // PlayAnimation and PlayMixer are overloaded, so these typed pointers choose which one is
    // bound.
    void (VekSimpleClipPlayer::*playByName)(const std::string&) = &VekSimpleClipPlayer::PlayAnimation;
    void (VekSimpleClipPlayer::*playMixer)(const Engine::LinearMixer&) = &VekSimpleClipPlayer::PlayMixer;
    type.Field("playback", &VekSimpleClipPlayer::playback)
        .Field("fadeDuration", &VekSimpleClipPlayer::fadeDuration)
        .Field("clips", &VekSimpleClipPlayer::clips)
        .Field("isPlayOnCreated", &VekSimpleClipPlayer::isPlayOnCreated)
        .Field("isPlayOnReady", &VekSimpleClipPlayer::isPlayOnReady)
        .Operation("PlayAnimation", playByName)
        .Operation("PlayMixer", playMixer);
}

void VekSimpleClipPlayer::PlayAnimation(const Ref<AnimationClip>& clip) {
    SetCurrentState(playback->Play(clip, fadeDuration));
}

void VekSimpleClipPlayer::PlayAnimation(const std::string& clipName) {
    // Empty entries in the list are skipped.
    const auto found =
        std::ranges::find_if(clips, [&](const Ref<AnimationClip>& clip) { return clip && clip->Name() == clipName; });
    if (found == clips.end()) return;
    // Stopping comes after the search, so an unknown name leaves the current clip playing.
    playback->Stop();
    PlayAnimation(*found);
}

void VekSimpleClipPlayer::PlayMixer(const Engine::LinearMixer& transition) {
    SetCurrentState(playback->Play(transition, fadeDuration));
}

void VekSimpleClipPlayer::PlayMixer(const Engine::LinearMixer& transition, float speed) {
    PlayMixer(transition);
    // PlayMixer has just replaced currentState, so the speed goes to the new play and not to the
    // one before.
    currentState->SetSpeed(speed);
}

void VekSimpleClipPlayer::OnCreated() {
    if (isPlayOnCreated) PlayFirstClip();
}

void VekSimpleClipPlayer::OnReady() {
    // With both flags set, the clip has already started in OnCreated and must not start over.
    if (!isPlayOnCreated && isPlayOnReady) PlayFirstClip();
}

void VekSimpleClipPlayer::PlayFirstClip() {
    // Going by name means that whatever is playing is stopped, not faded.
    if (!clips.empty() && clips.front()) PlayAnimation(clips.front()->Name());
}

}  // namespace Vekora::Animation
