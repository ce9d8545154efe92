#include "core/random/clock_seeded_random.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace Vekora {

ClockSeededRandom::ClockSeededRandom() : generator(std::chrono::system_clock::now().time_since_epoch().count()) {}

int ClockSeededRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::out_of_range("minValue: It must not be greater than maxValue");
    return minValue == maxValue ? minValue : std::uniform_int_distribution(minValue, maxValue - 1)(generator);
}

std::string ClockSeededRandom::Guid() {
    const std::uint64_t high = generator(), low = generator();
    // Version 4, and the variant's bits 10 at the top of the fourth group.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | ((low >> 48) & 0x3FFF), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Vekora
