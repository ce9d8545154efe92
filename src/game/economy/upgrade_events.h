#pragma once

#include "levels/dax_level_events.h"

namespace Vekora::Brisko {

/// Published as the last step of a purchase.
struct UpgradeEvents {
    struct OnIncome : Level::Events::DaxLevelEventBase {
        OnIncome() = default;
    };
    struct OnSpeed : Level::Events::DaxLevelEventBase {
        OnSpeed() = default;
    };
    struct OnBoost : Level::Events::DaxLevelEventBase {
        OnBoost() = default;
    };
};

}  // namespace Vekora::Brisko
