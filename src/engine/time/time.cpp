/*
 * Keeps the clocks of the current frame in one shared state. `AdvanceTime` moves them all and adds
 * the scaled frame length to the game time not yet spent on fixed steps, from which each
 * successful `NextFixedStep` takes one step.
 */
#include "engine/time/time.h"

#include <cmath>
#include <stdexcept>

#include "engine/maths/maths.h"
#include "engine/object/per_run.h"

namespace Engine {
namespace {

struct Timeline {
    Duration frameLength{}, elapsed{};

    void Advance(Duration length) {
        frameLength = length;
        elapsed += length;
    }
};

struct State {
    Timeline game, unscaled;
    Duration real{}, sinceFixedStep{};
    std::int64_t frameCount = 0;
    float scale = 1;
    bool isInFixedStep = false;
};
PerRun<State> state;

const Timeline& TimelineOf(TimeKind kind) { return kind == TimeKind::Game ? state->game : state->unscaled; }

}  // namespace

Duration ToDuration(double seconds) {
    constexpr double century = 3.2e9;  // Longer than any run, and far from overflowing when added to a time.
    return std::chrono::microseconds(Truncate<std::int64_t>(std::round(std::clamp(seconds, 0.0, century) * 1e6)));
}

float Time::Delta() { return state->isInFixedStep ? FixedDelta : static_cast<float>(ToSeconds(FrameLength())); }
float Time::UnscaledDelta() { return static_cast<float>(ToSeconds(FrameLength(TimeKind::Unscaled))); }
Duration Time::FrameLength(TimeKind kind) { return TimelineOf(kind).frameLength; }
Duration Time::Elapsed(TimeKind kind) { return TimelineOf(kind).elapsed; }
Duration Time::RealElapsed() { return state->real; }
std::int64_t Time::FrameCount() { return state->frameCount; }
float Time::FixedBlend() { return static_cast<float>(ToSeconds(state->sinceFixedStep) / ToSeconds(FixedStep)); }
float Time::Scale() { return state->scale; }

void Time::SetScale(float scale) {
    // Not-a-number fails both comparisons and so throws as well.
    if (scale >= 0 && scale <= 100) {
        state->scale = scale;
    } else {
        throw std::invalid_argument("The time scale must be from 0 to 100");
    }
}

void Detail::AdvanceTime(Duration sincePreviousFrame) {
    const Duration capped = std::min(sincePreviousFrame, Time::LongestFrame);
    state->real += sincePreviousFrame;
    state->unscaled.Advance(capped);
    // Scaled after the cap: a frame of 300 ms at scale 0.5 counts as 50 ms of game time, while
    // `real` grows by 300.
    state->game.Advance(std::chrono::round<Duration>(capped * static_cast<double>(state->scale)));
    state->sinceFixedStep += state->game.frameLength;
    ++state->frameCount;
}

bool Detail::NextFixedStep() {
    // The call that finds no step due also clears the flag, which turns `Delta` back to the
    // frame's length. Steps must therefore be taken until this returns false.
    state->isInFixedStep = state->sinceFixedStep >= Time::FixedStep;
    // The remainder is kept: 50 ms give two steps and leave 10 ms, a `FixedBlend` of 0.5.
    if (state->isInFixedStep) state->sinceFixedStep -= Time::FixedStep;
    return state->isInFixedStep;
}

}  // namespace Engine
