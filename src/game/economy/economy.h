#pragma once

#include <string_view>

#include "core/singletons/vek_singleton_base.h"

namespace Vekora::Brisko {

/// The player's progress. Every access goes straight to the stored settings, so all copies see the same values.
class Economy : public VekSceneSingletonBase<Economy> {
public:
    /// Coins, and the coins that one tap earns.
    float CurrentCoin() const { return currentCoin.Get(); }
    void SetCurrentCoin(float value) { currentCoin.Set(value); }
    float MoneyPerClick() const { return moneyPerClick.Get(); }
    void SetMoneyPerClick(float value) { moneyPerClick.Set(value); }

    /// The runner's speed factor (5 walking, 10 running, 2 more in a boost), and the multiplier that was bought.
    float CurrentSpeed() const { return currentSpeed.Get(); }
    void SetCurrentSpeed(float value) { currentSpeed.Set(value); }
    float SpeedRate() const { return speedrate.Get(); }
    void SetSpeedRate(float value) { speedrate.Set(value); }

    /// How often each upgrade was bought: its place in its cost table.
    int Boostindex() const { return boostindex.Get(); }
    void SetBoostindex(int value) { boostindex.Set(value); }
    int Speedindex() const { return speedindex.Get(); }
    void SetSpeedindex(int value) { speedindex.Set(value); }
    int Incomeindex() const { return incomeindex.Get(); }
    void SetIncomeindex(int value) { incomeindex.Set(value); }

    /// The track: 0 is the short one, 1 the long one.
    int Levelindex() const { return levelindex.Get(); }
    void SetLevelindex(int value) { levelindex.Set(value); }

    /// The game's own haptic switch; 1 is on.
    int IsVibrate() const { return isVibrate.Get(); }
    void SetIsVibrate(int value) { isVibrate.Set(value); }

    /// Counters that are kept, but that the game does not act on.
    int UpgradeBoost() const { return upgradeBoost.Get(); }
    void SetUpgradeBoost(int value) { upgradeBoost.Set(value); }
    int UpgradeSpeed() const { return upgradeSpeed.Get(); }
    void SetUpgradeSpeed(int value) { upgradeSpeed.Set(value); }
    int UpgradeIncome() const { return upgradeIncome.Get(); }
    void SetUpgradeIncome(int value) { upgradeIncome.Set(value); }
    int Islevelcomplete() const { return islevelcomplete.Get(); }
    void SetIslevelcomplete(int value) { islevelcomplete.Set(value); }
    float CurrentAISpeed() const { return currentAISpeed.Get(); }
    void SetCurrentAISpeed(float value) { currentAISpeed.Set(value); }
    int Level() const { return level.Get(); }
    void SetLevel(int value) { level.Set(value); }

    void AddCoin(float value) { currentCoin.Add(value); }
    float GetCoinCount() const { return CurrentCoin(); }
    void AddPerClickMoney(float value) { moneyPerClick.Add(value); }
    float GetPerClickMoney() const { return MoneyPerClick(); }
    void AddCurrentSpeed(float value) { currentSpeed.Add(value); }
    /// The same for a scene that has no economy, without making one.
    static void AddStoredCurrentSpeed(float value) { currentSpeed.Add(value); }
    float GetCurrentSpeed() const { return CurrentSpeed(); }
    float GetAICurrentSpeed() const { return CurrentAISpeed(); }
    void UpgradeBoostCost(int value) { upgradeBoost.Add(value); }
    float GetUpgradeBoost() const { return static_cast<float>(UpgradeBoost()); }
    void UpgradeSpeedCost(int value) { upgradeSpeed.Add(value); }
    int GetUpgradeSpeedCost() const { return UpgradeSpeed(); }
    void AddIncome(int value) { upgradeIncome.Add(value); }
    float GetUpgradeIncomeCost() const { return static_cast<float>(UpgradeIncome()); }
    void IncreaseBoostIndex(int value) { boostindex.Add(value); }
    float GetBoostIndex() const { return static_cast<float>(Boostindex()); }
    void IncreaseSpeedIndex(int value) { speedindex.Add(value); }
    float GetSpeedIndex() const { return static_cast<float>(Speedindex()); }
    void IncreaseIncomeIndex(int value) { incomeindex.Add(value); }
    float GetIncomeIndex() const { return static_cast<float>(Incomeindex()); }
    void IncreaseLevelEnd(int value) { islevelcomplete.Add(value); }
    float GetLevelEnd() const { return static_cast<float>(Islevelcomplete()); }
    /// A stored 2 or more becomes 0 first.
    void IncreaseLevelIndex(int value) {
        if (Levelindex() >= 2) SetLevelindex(0);
        levelindex.Add(value);
    }
    float GetLevelIndex() const { return static_cast<float>(Levelindex()); }
    void IncreaseVibrate(int value) { isVibrate.Add(value); }
    float GetVibrate() const { return static_cast<float>(IsVibrate()); }

private:
    /// One key of the stored settings, holding an `int` or a `float`.
    template <class T>
    struct Stored {
        T Get() const;
        void Set(T value) const;
        /// A whole number stops at the end of its range.
        void Add(T value) const;

        std::string_view key;
        T whenAbsent;
    };

    static constexpr Stored<float> currentCoin{"currentCoin", 0};
    static constexpr Stored<float> moneyPerClick{"moneyPerClick", 1};
    static constexpr Stored<float> currentSpeed{"currentSpeed", 1};
    static constexpr Stored<float> speedrate{"speedrate", 1};
    static constexpr Stored<int> boostindex{"boostindex", 0};
    static constexpr Stored<int> speedindex{"speedindex", 0};
    static constexpr Stored<int> incomeindex{"incomeindex", 0};
    static constexpr Stored<int> levelindex{"levelindex", 0};
    static constexpr Stored<int> isVibrate{"isVibrate", 0};
    static constexpr Stored<int> upgradeBoost{"upgradeBoost", 100};
    static constexpr Stored<int> upgradeSpeed{"upgradeSpeed", 100};
    static constexpr Stored<int> upgradeIncome{"upgradeIncome", 100};
    static constexpr Stored<int> islevelcomplete{"islevelcomplete", 0};
    static constexpr Stored<float> currentAISpeed{"currentAISpeed", 10};
    static constexpr Stored<int> level{"level", 1};
};

}  // namespace Vekora::Brisko
