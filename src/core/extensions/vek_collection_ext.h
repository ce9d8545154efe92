#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "core/random/clock_seeded_random.h"
#include "engine/maths/random.h"

namespace Vekora::Extensions::VekArrayExt {

/// An element drawn with the engine's random numbers. An empty list is an error.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    if (std::ranges::empty(list)) throw std::invalid_argument("list: There is no element to choose from");
    return std::ranges::begin(list)[Engine::Random::Range(0, static_cast<int>(std::ranges::size(list)))];
}

}  // namespace Vekora::Extensions::VekArrayExt

namespace Vekora::Collections::Generic::Extensions::VekIListExt {

/// In place, with every order as likely as any other.
template <std::ranges::random_access_range List>
void Shuffle(List& source) {
    ClockSeededRandom random;
    const auto first = std::ranges::begin(source);
    for (auto left = static_cast<int>(std::ranges::size(source)); left > 1; --left) {
        std::iter_swap(first + random.Next(0, left), first + (left - 1));
    }
}

}  // namespace Vekora::Collections::Generic::Extensions::VekIListExt
