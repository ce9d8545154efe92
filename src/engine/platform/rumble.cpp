/*
 * The first `Play` opens a device and the rest reuse the result. If none was usable, the null
 * handle stays, so later calls return without searching again.
 */
#include "engine/platform/rumble.h"

#include <SDL.h>

namespace Engine {

struct Rumble::Device {
    Device() : isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        // A device that opens but cannot rumble is closed again, and the search moves on to the
        // next.
        for (int i = 0; isStarted && !haptic && i < SDL_NumHaptics(); ++i) {
            haptic.reset(SDL_HapticOpen(i));
            if (haptic && SDL_HapticRumbleInit(haptic.get()) != 0) haptic.reset();
        }
    }
    ~Device() {
        // Closed by hand, because members are destroyed after this body, when the subsystem has
        // already quit.
        haptic.reset();
        if (isStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool isStarted;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic{nullptr, &SDL_HapticClose};
};

Rumble::Rumble() = default;
Rumble::~Rumble() = default;

void Rumble::Play(HapticKind kind) {
    if (!device) device = std::make_unique<Device>();
    SDL_Haptic* haptic = device->haptic.get();
    if (!haptic) return;
    switch (kind) {  // A strength, and milliseconds.
        case HapticKind::LightImpact: SDL_HapticRumblePlay(haptic, 0.3f, 20); break;
        case HapticKind::MediumImpact: SDL_HapticRumblePlay(haptic, 0.6f, 40); break;
        case HapticKind::HeavyImpact: SDL_HapticRumblePlay(haptic, 1, 80); break;
    }
}

}  // namespace Engine
