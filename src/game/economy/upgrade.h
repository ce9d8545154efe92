#pragma once

#include <optional>

#include "engine/object/per_run.h"
#include "engine/reactive/event.h"
#include "engine/world/behaviour.h"
#include "game/economy/economy.h"
#include "game/economy/economy_assets.h"

namespace Engine {
class Image;
class Light;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace Engine

namespace Vekora::Brisko {

/// The shop: more coins per tap, more speed, and a five-second boost. A purchase needs more coins than its price.
class Upgrade : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<Upgrade>& type);

    /// A boost has been bought.
    static inline Engine::PerRun<Engine::Event<>> OnBoost;
    /// Raising it presses the income button.
    static inline Engine::PerRun<Engine::Event<>> IncomeUpgrade;
    static inline Engine::PerRun<Engine::Event<>> BoostUpgrade;
    Engine::Event<> SpeedUpgrade;

    void Register();
    void UnRegister() { subscriptions.Clear(); }

    /// Coins per tap grow by 10 %.
    void IncomeUpgradeMethod();
    /// The speed multiplier grows by 5 %.
    void UpgradeSpeed();
    /// Also while another boost runs; the first to end ends both.
    void UpgradeBoost();

private:
    /// The parts of one upgrade's button.
    struct Offer {
        const Engine::Ref<EconomyCustomAsset>& table;
        int (Brisko::Economy::*index)() const;
        void (Brisko::Economy::*setIndex)(int);
        const Engine::Ref<Engine::Image>& button;
        const Engine::Ref<Engine::Sprite>& affordable;
        const Engine::Ref<Engine::Text>& label;
        const Engine::Ref<Engine::ParticleSystem>& particle;

        /// Nothing once it is sold out.
        std::optional<float> Price() const;
        void WriteLabel() const;
        /// The steps that every purchase begins with. Gives the price to pay, or nothing when there is no purchase.
        std::optional<float> BeginPurchase() const;
        void ShowPurchase() const;
    };

    static Engine::Ref<Brisko::Economy> Economy() { return Brisko::Economy::Instance(); }
    static Engine::Task<> RunBoost(Engine::Ref<Upgrade> shop);

    void OnActivated() override { Register(); }
    void OnDeactivated() override { UnRegister(); }
    void OnReady() override;
    void OnFrame() override;

    /// Starts the boost timer, which outlives the scene.
    void delayToBoost() { Engine::StartTask(Engine::Detached, RunBoost(this)); }

    bool isContinuosVibrate = false;  ///< A heavy haptic plays every frame of a boost.
    Engine::Ref<EconomyCustomAsset> _boostEconomy, _speedEconomy, _incomeEconomy;
    Engine::Ref<PlayerCustomerAsset> _playerAsset;
    Engine::Ref<Engine::Light> _dl;  ///< Dimmed during a boost.
    Engine::Ref<Engine::ParticleSystem> boostParticle, speedParticle, incomeParticle, _IntenseWind;
    Engine::Ref<Engine::Image> IncomeButton, SpeedButton, BoostButton;
    Engine::Ref<Engine::Sprite> NonePng, IncomePng, SpeedPng, BoostPng;
    Engine::Ref<Engine::Text> boostUpgradeText, speedUpgradeText, IncomeUpgradeText;

    const Offer income{_incomeEconomy,
                       &Brisko::Economy::Incomeindex,
                       &Brisko::Economy::SetIncomeindex,
                       IncomeButton,
                       IncomePng,
                       IncomeUpgradeText,
                       incomeParticle};
    const Offer speed{_speedEconomy,
                      &Brisko::Economy::Speedindex,
                      &Brisko::Economy::SetSpeedindex,
                      SpeedButton,
                      SpeedPng,
                      speedUpgradeText,
                      speedParticle};
    const Offer boost{_boostEconomy,
                      &Brisko::Economy::Boostindex,
                      &Brisko::Economy::SetBoostindex,
                      BoostButton,
                      BoostPng,
                      boostUpgradeText,
                      boostParticle};
    Engine::SubscriptionSet subscriptions;
};

}  // namespace Vekora::Brisko
