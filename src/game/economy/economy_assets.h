#pragma once

#include <vector>

#include "engine/assets/data_asset.h"

namespace Vekora::Brisko {

/// The prices of one upgrade: the first purchase, the second, and so on. After the last it is sold out.
struct EconomyCustomAsset : Engine::DataAsset {
    static void Describe(Engine::TypeOf<EconomyCustomAsset>& type) { type.Field("cost", &EconomyCustomAsset::cost); }

    std::vector<float> cost;
};

/// Numbers of a player's economy, for designers. The game does not act on them.
struct PlayerCustomerAsset : Engine::DataAsset {
    static void Describe(Engine::TypeOf<PlayerCustomerAsset>& type) {
        type.Field("Money", &PlayerCustomerAsset::Money)
            .Field("MoneyPerClick", &PlayerCustomerAsset::MoneyPerClick)
            .Field("UpgradeBoost", &PlayerCustomerAsset::UpgradeBoost)
            .Field("UpgradeSpeed", &PlayerCustomerAsset::UpgradeSpeed)
            .Field("UpgradeIncome", &PlayerCustomerAsset::UpgradeIncome);
    }

    int Money = 0;
    int MoneyPerClick = 1;
    int UpgradeBoost = 1500;
    int UpgradeSpeed = 150;
    int UpgradeIncome = 150;
};

}  // namespace Vekora::Brisko
