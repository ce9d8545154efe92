#pragma once

#include <random>

namespace Vekora {

/// Random numbers of its own: drawing them leaves the engine's sequence as it is, and seeding that does not fix them.
class ClockSeededRandom {
public:
    ClockSeededRandom();

    /// `maxValue` is excluded, unless it is `minValue` too. One below `minValue` is an error.
    int Next(int minValue, int maxValue);

private:
    std::mt19937_64 generator;
};

}  // namespace Vekora
