#pragma once

#include "engine/maths/maths.h"
#include "engine/maths/random.h"

namespace Vekora::VekVector3Util {

/// A point of the straight segment from `min` to `max`, not of the box that they span.
inline Engine::Vector3 GetRandomVector3Between(Engine::Vector3 min, Engine::Vector3 max) {
    return min + (max - min) * Engine::Random::Value();
}

/// The same after each end has moved inwards by its padding, a share of the segment's length.
inline Engine::Vector3 GetRandomVector3Between(Engine::Vector3 min, Engine::Vector3 max, float minPadding,
                                               float maxPadding) {
    return GetRandomVector3Between(min + (max - min) * minPadding, max + (min - max) * maxPadding);
}

}  // namespace Vekora::VekVector3Util
