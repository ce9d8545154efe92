#pragma once

#include <vector>

#include "engine/assets/data_asset.h"

namespace Engine {

/// A sound of one channel that is made from its stored fields. It is made when it is first heard, and not before.
class SoundClip : public DataAsset {
public:
    static constexpr int SampleRate = 44'100;

    /// From -1 to 1.
    virtual std::vector<float> Synthesize() const = 0;
};

/// Burning wood: a low roar and a hiss that swell and sink, with snaps on top. It loops without a seam.
class Crackle final : public SoundClip {
public:
    static void Describe(TypeOf<Crackle>& type);

    /// The same fields always give the same sound.
    std::vector<float> Synthesize() const override;

private:
    float seconds = 8;  ///< From 1 to 60.
    float snapsPerSecond = 30;
    float roar = 0.5f;  ///< How loud the steady part is beside the snaps.
    int seed = 1;
};

}  // namespace Engine
