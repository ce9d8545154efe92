#include "core/random/clock_seeded_random.h"

#include <chrono>
#include <stdexcept>

namespace Vekora {

ClockSeededRandom::ClockSeededRandom() : generator(std::chrono::system_clock::now().time_since_epoch().count()) {}

int ClockSeededRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::out_of_range("minValue: It must not be greater than maxValue");
    return minValue == maxValue ? minValue : std::uniform_int_distribution(minValue, maxValue - 1)(generator);
}

}  // namespace Vekora
