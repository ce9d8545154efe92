#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Engine {
namespace {

constexpr float Rate = SoundClip::SampleRate;

class Noise {
public:
    explicit Noise(int seed) : random(seed) {}

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    float Sample() { return Between(-1, 1); }

    /// A loop of noise with little above `hertz`, whose mean square is 1.
    std::vector<float> Loop(std::size_t length, float hertz) {
        std::vector<float> samples(length);
        for (float& sample : samples) sample = Sample();
        const float share = 1 - std::exp(-2 * Pi * hertz / Rate);
        for (int stage = 0; stage < 2; ++stage) {
            // The first round only brings the filter to where the end of the loop leaves it.
            float level = 0;
            for (const float sample : samples) level += (sample - level) * share;
            for (float& sample : samples) sample = level += (sample - level) * share;
        }
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        const float scale = static_cast<float>(std::sqrt(static_cast<double>(length) / energy));
        for (float& sample : samples) sample *= scale;
        return samples;
    }

private:
    std::mt19937 random;
};

/// A burst of noise that rings at one pitch as it dies away. What runs past the end of the loop goes on at its start.
void AddSnap(std::vector<float>& loop, std::size_t start, float loudness, Noise& noise) {
    // The loud ones are larger cracks: lower and longer.
    const float hertz = noise.Between(1500, 7000) * (1 - 0.7f * loudness);
    const float decay = noise.Between(0.0004f, 0.002f) * (1 + 3 * loudness) * Rate;
    const float tuning = 2 * std::sin(Pi * hertz / Rate), damping = 0.45f;
    float low = 0, band = 0;
    for (int i = 0, length = Truncate(7 * decay); i < length; ++i) {
        const float burst = noise.Sample() * std::exp(static_cast<float>(-i) / decay);
        low += tuning * band;
        band += tuning * (burst - low - damping * band);
        loop[(start + i) % loop.size()] += loudness * (0.7f * band + 0.5f * burst);
    }
}

}  // namespace

void Crackle::Describe(TypeOf<Crackle>& type) {
    type.Field("seconds", &Crackle::seconds)
        .Field("snapsPerSecond", &Crackle::snapsPerSecond)
        .Field("roar", &Crackle::roar)
        .Field("seed", &Crackle::seed);
}

std::vector<float> Crackle::Synthesize() const {
    const float duration = std::clamp(seconds, 1.0f, 60.0f);
    const std::size_t length = Truncate(duration * Rate);
    Noise noise(seed);

    std::vector<float> loop = noise.Loop(length, 140);
    const std::vector<float> hiss = noise.Loop(length, 5000), swell = noise.Loop(length, 3);
    for (std::size_t i = 0; i < length; ++i) {
        const float breath = std::max(1 + 0.3f * swell[i], 0.2f);
        loop[i] = Clamp01(roar) * breath * (0.16f * loop[i] + 0.014f * breath * hiss[i]);
    }

    // Snaps come in little runs, and most of them are faint.
    float time = 0;
    for (int left = Truncate(duration * std::clamp(snapsPerSecond, 0.0f, 1000.0f)); left > 0; --left) {
        time = noise.Between(0, 1) < 0.55f ? time + noise.Between(0.004f, 0.05f) : noise.Between(0, duration);
        AddSnap(loop, Truncate(time * Rate), 0.06f + 0.94f * std::pow(noise.Between(0, 1), 5.0f), noise);
    }
    for (float& sample : loop) sample = std::tanh(sample);
    return loop;
}

}  // namespace Engine
