#pragma once

#include <vector>

#include "engine/maths/maths.h"
#include "engine/types/codec.h"

namespace Engine {

enum class Interpolation {
    Smooth,  ///< Without corners, and never beyond the keys on either side.
    Linear,
    Step,  ///< Each key holds until the next.
};
void Describe(TypeOf<Interpolation>& type);

/// Up to four numbers that change over time. In a file it is a list of keys in the order of their times, each
/// `[time, number, ...]` or `[time, "#RRGGBBAA"]`.
class Curve {
public:
    struct Key {
        float time = 0;
        Vector4 value{};
        Vector4 slope{};  ///< Worked out by `Shape`.
    };

    Curve() = default;
    /// Linear until it is given another shape.
    Curve(std::vector<Key> keys, int width) : keys(std::move(keys)), width(width) {}

    /// How many numbers each key has; 0 without keys.
    int Width() const { return width; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Call it once. With a `period` above 0 the curve leads from its last key back into its first.
    void Shape(Interpolation how, float period = 0);
    /// The first and the last key hold before and after the curve. There must be a key.
    Vector4 At(float time) const;

private:
    std::vector<Key> keys;
    int width = 0;
    Interpolation interpolation = Interpolation::Linear;
    float period = 0;
};
ENGINE_PLAIN_CODEC(Curve);

}  // namespace Engine
