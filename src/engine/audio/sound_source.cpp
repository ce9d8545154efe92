/*
 * Keeps sounding sources in step with the scene. Playing puts a source into a roster of the run,
 * and in the effects phase of a frame those in the roster either leave it, when their sound is
 * over, or pass their current place and settings on to their voice.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/object/per_run.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

PerRun<Roster<SoundSource>> playing;

}  // namespace

void RegisterAudio(Application& app, Module& module) {
    module.Add<SoundClip, Crackle, SoundSource>();
    app.During(Phase::Effects, [] { playing->ForEach([](SoundSource& source) { source.Follow(); }); });
}

void SoundSource::Describe(TypeOf<SoundSource>& type) {
    type.Field("clip", &SoundSource::clip)
        .Property("volume", &SoundSource::Volume, &SoundSource::SetVolume)
        .Property("pitch", &SoundSource::Pitch, &SoundSource::SetPitch)
        .Field("fullVolumeDistance", &SoundSource::fullVolumeDistance)
        .Field("isLooping", &SoundSource::isLooping)
        .Field("playsWhenActivated", &SoundSource::playsWhenActivated)
        .Operation("Play", &SoundSource::Play)
        .Operation("Stop", &SoundSource::Stop);
}

void SoundSource::Play() {
    if (!clip || !IsRunning()) return;
    // The voice may be null, for want of a device. The source joins the roster all the same, and
    // `Follow` decides how long it counts as playing. Playing again replaces the earlier voice,
    // which ends that sound.
    voice = Detail::Voice::Start(*clip, VoiceSettings());
    playing->Add(*this, amongPlaying);
}

void SoundSource::Stop() {
    voice.reset();
    playing->Remove(amongPlaying);
}

void SoundSource::SetPitch(float value) { pitch = std::clamp(value, 0.125f, 8.0f); }

void SoundSource::OnActivated() {
    if (playsWhenActivated) Play();
}

void SoundSource::OnAppPause(bool isPaused) {
    if (voice) voice->SetPaused(isPaused);
}

void SoundSource::Follow() {
    // Without a voice there is no end to wait for: a looping source goes on counting as playing
    // until it is stopped, and another stops here at once.
    if (voice ? voice->HasEnded() : !isLooping) return Stop();
    if (voice) voice->Apply(VoiceSettings());
}

Detail::Voice::Settings SoundSource::VoiceSettings() const {
    Vector3 offset;
    if (const Ref<Camera> camera = Camera::Shown()) {
        const Transform& listener = camera->GetTransform();
        // The inverse rotation turns the world offset into the listener's axes. For an unturned
        // listener at x = 5 and a source at x = 8 it is 3 along x. Without a camera the offset
        // stays zero.
        offset = conjugate(listener.Rotation()) * (GetTransform().Position() - listener.Position());
    }
    return {offset, volume, pitch, fullVolumeDistance, isLooping};
}

}  // namespace Engine
