#pragma once

#include <string>
#include <utility>

#include "core/random/clock_seeded_random.h"

namespace Vekora {

/// Makes names like "User417": a prefix and a random number.
class VekRandomUserNameGenerator {
public:
    explicit VekRandomUserNameGenerator(std::string namePrefix = "User") : namePrefix(std::move(namePrefix)) {}

    const std::string& NamePrefix() const { return namePrefix; }
    void SetNamePrefix(std::string value) { namePrefix = std::move(value); }

    /// `maxValue` is excluded.
    std::string Execute(int maxValue = 1000) const { return Execute(0, maxValue); }
    std::string Execute(int minValue, int maxValue) const {
        return namePrefix + std::to_string(ClockSeededRandom().Next(minValue, maxValue));
    }

private:
    std::string namePrefix;
};

class VekRandomPlayerNameGenerator : public VekRandomUserNameGenerator {
public:
    VekRandomPlayerNameGenerator() : VekRandomUserNameGenerator("Player") {}
};

}  // namespace Vekora
