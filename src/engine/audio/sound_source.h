#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "engine/world/behaviour.h"

namespace Engine {

class Application;
class Module;

/// No device is opened until a sound first plays. Without one, sounds are silent and nothing is reported.
void RegisterAudio(Application& app, Module& module);

/// Plays a clip from where its object is, as the shown camera would hear it. It stops when it stops running, and is
/// silent while the application is paused.
class SoundSource final : public Behaviour {
public:
    static void Describe(TypeOf<SoundSource>& type);

    /// From the start of the clip. Does nothing without a clip, or while the source is not running.
    void Play();
    void Stop();
    /// A clip that does not loop ends by itself; without a device it does so in its first frame.
    bool IsPlaying() const { return amongPlaying.IsTaken(); }

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    /// The speed at which the clip is played, from 1/8 to 8.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

private:
    friend void RegisterAudio(Application& app, Module& module);

    void OnActivated() override;
    void OnDeactivated() override { Stop(); }
    void OnAppPause(bool isPaused) override;

    void Follow();
    Detail::Voice::Settings VoiceSettings() const;

    Ref<SoundClip> clip;
    float volume = 1, pitch = 1;
    float fullVolumeDistance = 1;  ///< Beyond it, twice as far is half as loud.
    bool isLooping = false;
    bool playsWhenActivated = false;
    std::unique_ptr<Detail::Voice> voice;
    RosterPlace amongPlaying;
};

}  // namespace Engine
