#pragma once

#include <memory>

#include "engine/platform/haptics.h"

namespace Engine {

/// The platform's first device that can vibrate, if it has one.
class Rumble {
public:
    Rumble();
    Rumble(const Rumble&) = delete;
    ~Rumble();

    void Play(HapticKind kind);

private:
    struct Device;

    std::unique_ptr<Device> device;  ///< Looked for by the first `Play`.
};

}  // namespace Engine
