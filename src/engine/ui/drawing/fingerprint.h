#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace Engine::Detail {

/// A hash of the bytes of plain values without padding, wide enough to stand for them.
template <class... Values>
std::size_t Fingerprint(std::size_t seed, const Values&... values) {
    const auto mix = [&seed](const auto& value) {
        const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
        seed = (seed ^ seed >> 29) * 0x9E3779B97F4A7C15 + std::hash<std::string_view>()(bytes);
    };
    (mix(values), ...);
    return seed;
}

}  // namespace Engine::Detail
