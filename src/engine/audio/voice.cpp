/*
 * Plays clips through OpenAL. One device with its context is opened on first use in a run and
 * keeps a buffer for each clip that has been played. A voice owns one OpenAL source, which plays
 * such a buffer and takes new settings while it sounds.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/sound_clip.h"
#include "engine/object/per_run.h"

namespace Engine::Detail {
namespace {

/// The listener stays at the origin, and every voice is placed relative to it.
class Device {
public:
    // A null name asks for the default device. If either step fails the context stays null, which
    // is what `IsOpen` tests.
    Device() : device(alcOpenDevice(nullptr)), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    ~Device() {
        if (context) {
            // The order matters: deleting buffers needs the current context, a context must not be
            // current when it is destroyed, and the device can close only after its context is
            // gone.
            for (const Loaded& loaded : clips) alDeleteBuffers(1, &loaded.buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }

    /// Kept for the run.
    ALuint BufferOf(const SoundClip& clip) {
        const auto known = std::ranges::find(clips, Lifetime(clip), &Loaded::clip);
        if (known != clips.end()) return known->buffer;

        const std::vector<float> samples = clip.Synthesize();
        std::vector<std::int16_t> words(samples.size());
        // Samples must lie from -1 to 1 to fit 16 bits; 0.5 becomes 16383.
        std::ranges::transform(samples, words.begin(),
                               [](float value) { return Truncate<std::int16_t>(value * 32767); });
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL places only sounds of one channel in space, and it copies the data, so the
        // vectors may go afterwards.
        alBufferData(buffer, AL_FORMAT_MONO16, words.data(), static_cast<ALsizei>(words.size() * sizeof(words[0])),
                     SoundClip::SampleRate);
        clips.push_back({clip, buffer});
        return buffer;
    }

private:
    struct Loaded {
        Lifetime clip;
        ALuint buffer;
    };

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Loaded> clips;
};
PerRun<Device> device;

}  // namespace

std::unique_ptr<Voice> Voice::Start(const SoundClip& clip, const Settings& settings) {
    if (!device->IsOpen()) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source can be had, the handle is still 0, which is not a source.
    if (!alIsSource(source)) return nullptr;
    // The voice owns the source from here on, so the source is deleted even if making the clip's
    // buffer throws.
    auto voice = std::make_unique<Voice>(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(device->BufferOf(clip)));
    // Applied before playing, so that the first moment is not heard with default settings.
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

Voice::~Voice() { alDeleteSources(1, &source); }

void Voice::Apply(const Settings& settings) {
    // The library's z axis points backwards.
    alSource3f(source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    // With OpenAL's default distance model, a reference distance of 1 gives half the gain at 2 and
    // a quarter at 4.
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.fullVolumeDistance);
    alSourcei(source, AL_LOOPING, settings.isLooping);
}

void Voice::SetPaused(bool isPaused) {
    if (isPaused) {
        alSourcePause(source);
    } else if (!HasEnded()) {
        alSourcePlay(source);
    }
}

bool Voice::HasEnded() const {
    // The starting value makes a voice whose state cannot be read count as ended. A paused one
    // does not.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace Engine::Detail
