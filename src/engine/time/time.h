#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// Whole nanoseconds, so that a hundred frames of 0.01 s add up to exactly one second.
using Duration = std::chrono::nanoseconds;

/// To the nearest microsecond. Negative numbers and not-a-number give zero.
Duration ToDuration(double seconds);
inline double ToSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }

/// Which time a timer, a wait or a tween follows.
enum class TimeKind {
    Game,      ///< Slowed, hastened or stopped by the time scale.
    Unscaled,  ///< Goes on whatever the time scale.
};

/// The points of a frame at which a waiting task may go on.
enum class FrameTiming { FixedStep, Frame, LateFrame };

/// The times of the current frame. None of them counts time that the application spends in the background.
namespace Time {

inline constexpr Duration FixedStep = std::chrono::milliseconds(20);
inline constexpr float FixedDelta = 0.02f;
/// A longer frame counts as this long, so that a stall does not make the game leap.
inline constexpr Duration LongestFrame = std::chrono::milliseconds(100);

/// Seconds of game time since the previous frame; inside a fixed step, the length of the step.
float Delta();
float UnscaledDelta();
Duration FrameLength(TimeKind kind = TimeKind::Game);

/// From the start of the application to the start of this frame.
Duration Elapsed(TimeKind kind = TimeKind::Game);
/// The same in seconds of game time.
inline float Now() { return static_cast<float>(ToSeconds(Elapsed())); }
/// Like unscaled time, but long frames count in full.
Duration RealElapsed();

/// The first frame is number 1.
std::int64_t FrameCount();
/// How far game time has come from the latest fixed step towards the next, from 0 to 1.
float FixedBlend();

float Scale();
/// From 0 to 100; it takes effect with the next frame.
void SetScale(float scale);

}  // namespace Time

namespace Detail {
void AdvanceTime(Duration sincePreviousFrame);
/// Enters the next fixed step if one is due, and otherwise leaves the fixed steps.
bool NextFixedStep();
}  // namespace Detail

}  // namespace Engine
