#pragma once

#include <string_view>

#include "engine/types/codec.h"

namespace Engine {

/// Every scene object is on one of 32 layers. Five are built in; the application's setting "layers" names more.
namespace Layers {

inline constexpr int Count = 32;

/// -1 when no layer has that name.
int Find(std::string_view name);
/// The layer that a file gives by name or by number. Anything else is a `JsonError`.
int Read(const Json& json);

}  // namespace Layers

/// A set of layers, one bit each. In a file it is a list of layers, or the bits as a number (-1 for all).
struct LayerMask {
    int value = 0;

    /// Takes the layer modulo 32.
    bool Contains(int layer) const { return (static_cast<unsigned>(value) >> (layer & 31) & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};
ENGINE_PLAIN_CODEC(LayerMask);

inline constexpr LayerMask AllLayers{-1};

}  // namespace Engine
