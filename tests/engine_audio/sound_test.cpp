/*
 * Plays a looping crackle through the engine and checks the result by asking OpenAL itself about
 * the voice, not just the engine's own flags. The fixture boots a scene with a turned camera and
 * one source, and the tests then drive that source through playing, pausing, deactivation and
 * quitting. The last test needs no device: it measures the synthesized samples directly.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/sound_source.h"
#include "engine/world/world.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;

class Sounds : public EngineTest {
protected:
    /// The library's name for the first voice of a run.
    static constexpr ALuint Voice = 1;

    void SetUp() override {
        AddScene("Camp", R"([
            {"tag": "MainCamera", "position": [1, 0, 0], "rotation": [0, 90, 0], "components": [{"type": "Camera"}]},
            {"name": "Fire", "position": [6, 0, 2], "components": [
                {"type": "SoundSource", "clip": {"type": "Crackle", "seconds": 1}, "isLooping": true}]}])");
        Boot();
        source = World::FindFirst<SoundSource>();
    }

    static int VoiceState() {
        // Zero is none of the AL source states, so a query that fails cannot pass for a playing or
        // paused voice.
        ALint state = 0;
        alGetSourcei(Voice, AL_SOURCE_STATE, &state);
        return state;
    }

    Ref<SoundSource> source;
};

TEST_F(Sounds, TheDeviceIsOpenFromTheFirstSoundToTheEndOfTheRun) {
    Frames(3);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    source->Play();
    EXPECT_EQ(VoiceState(), AL_PLAYING);
    Quit();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
}

TEST_F(Sounds, AVoiceFollowsItsSourceAsTheCameraHearsIt) {
    source->Play();
    source->SetVolume(0.7f);
    source->SetPitch(1.2f);
    Frames();

    Vector3 position;
    float volume = 0, pitch = 0;
    alGetSource3f(Voice, AL_POSITION, &position.x, &position.y, &position.z);
    alGetSourcef(Voice, AL_GAIN, &volume);
    alGetSourcef(Voice, AL_PITCH, &pitch);
    // The source lies 5 along x and 2 along z from the camera. Turned by 90 degrees, the camera
    // looks along x with z to its left, and OpenAL looks along negative z, which gives -2 and -5.
    EXPECT_THAT(position, IsNear({-2, 0, -5})) << "ahead and to the left";
    EXPECT_EQ(volume, 0.7f);
    EXPECT_EQ(pitch, 1.2f);
}

TEST_F(Sounds, APauseHoldsASoundAndDeactivationEndsIt) {
    source->Play();
    app->SetPaused(true);
    EXPECT_EQ(VoiceState(), AL_PAUSED);
    app->SetPaused(false);
    EXPECT_EQ(VoiceState(), AL_PLAYING);

    source->GetSceneObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(alIsSource(Voice));
}

TEST_F(Sounds, WithoutADeviceASoundIsSilentAndNothingIsReported) {
    // The library picks its drivers once in a process, so this takes a new one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [this] {
        // This must come before Play, because the device is opened with the first sound.
        setenv("ALSOFT_DRIVERS", "none", 1);
        source->Play();
        Frames(3);
        const bool isSound = source->IsPlaying() && !alcGetCurrentContext() && TakeProblems().empty();
        const std::filesystem::path sandbox = options.persistentFolder.parent_path();
        Quit();
        std::filesystem::remove_all(sandbox);
        // Only the exit code reaches the parent process. _Exit also skips destructors, hence the
        // sandbox folder is removed by hand after Quit.
        std::_Exit(isSound ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

TEST_F(Sounds, TheCrackleIsASteadyRoarWithSharpSnapsAndNoSeam) {
    const std::vector<float> samples = CreateAsset<Crackle>()->Synthesize();
    const auto loudness = [](std::span<const float> part) {
        double energy = 0;
        for (const float sample : part) energy += sample * sample;
        return std::sqrt(energy / static_cast<double>(part.size()));
    };
    const float peak = std::ranges::max(samples);
    EXPECT_LE(peak, 1);
    EXPECT_GT(peak, 6 * loudness(samples));
    for (std::size_t start = 0; start < samples.size(); start += SoundClip::SampleRate / 2) {
        // Each half second is measured alone, so a silent gap cannot hide behind loud neighbours.
        // The sample count has to be a multiple of that length, or subspan would run past the end.
        EXPECT_GT(loudness(std::span(samples).subspan(start, SoundClip::SampleRate / 2)), 0.02) << start;
    }
    // A loop jumps from the last sample to the first; a large step there would click.
    EXPECT_NEAR(samples.front(), samples.back(), 0.03);
}

}  // namespace
