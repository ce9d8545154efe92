#pragma once

#include <memory>

#include "engine/maths/maths.h"

namespace Engine {
class SoundClip;
}

namespace Engine::Detail {

/// One clip sounding on the device, which the first voice of a run opens.
class Voice {
public:
    struct Settings {
        Vector3 offset;  ///< From the listener, along the listener's own axes.
        float volume, pitch, fullVolumeDistance;
        bool isLooping;
    };

    /// Null when there is no device, or when it has no voice left.
    static std::unique_ptr<Voice> Start(const SoundClip& clip, const Settings& settings);

    explicit Voice(unsigned source) : source(source) {}
    Voice(const Voice&) = delete;
    ~Voice();

    void Apply(const Settings& settings);
    void SetPaused(bool isPaused);
    bool HasEnded() const;

private:
    unsigned source;
};

}  // namespace Engine::Detail
