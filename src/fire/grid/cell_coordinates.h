#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/maths/maths.h"

namespace Vekora::FireSystem {

/// The coordinates of a cell, or the cell counts of a grid.
using Cell = glm::ivec3;

/// The nearest integer, halves going to the even one. Not-a-number and what 32 bits cannot hold overflow.
inline int RoundToCoordinate(float value) {
    const float rounded = std::nearbyint(value);
    if (!(rounded >= -0x1p31f && rounded < 0x1p31f)) throw std::overflow_error("The point is too far from the grid.");
    return Engine::Truncate(rounded);
}

/// The coordinate of `v` on an axis whose cells start at `min`: at most `dimension`, but with no lower limit.
inline int GetIndex(float v, float min, float width, float dimension) {
    return std::min(RoundToCoordinate((v - min) / width), Engine::Truncate(dimension));
}

}  // namespace Vekora::FireSystem
