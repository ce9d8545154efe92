#pragma once

namespace Vekora::Brisko {

/// Marks those who run the race.
class ICharacter {
public:
    virtual ~ICharacter() = default;
};

}  // namespace Vekora::Brisko
