#pragma once

#include <functional>

namespace Engine {

enum class HapticKind { LightImpact, MediumImpact, HeavyImpact };

/// Short vibrations. They are silent on a device that has none, and without a window.
namespace Haptics {

void Play(HapticKind kind);

/// What plays them for the rest of the run: the window's device, or a test.
void SetPlayer(std::function<void(HapticKind)> player);

}  // namespace Haptics

}  // namespace Engine
