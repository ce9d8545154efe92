/*
 * Sells three upgrades for coins and shows their prices on labels and buttons. A purchase runs in
 * a fixed order: `BeginPurchase` checks the price and advances the index, the caller takes the
 * coins and applies the effect, `ShowPurchase` renews the label, and a message goes out on the
 * bus. A boost also raises an event of its own, and `RunBoost` takes the boost back after a delay.
 * Progress is kept in the economy, while each offer ties an index there to its price table and
 * widgets.
 */
#include "game/economy/upgrade.h"

#include "core/messages/vek_message_bus.h"
#include "engine/effects/particle_system.h"
#include "engine/image/sprite.h"
#include "engine/render/light.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/upgrade_events.h"
#include "game/hud/vibration_manager.h"
#include "game/runner/player_controller.h"

namespace Vekora::Brisko {

using Engine::Ref;

namespace {

constexpr float BoostSeconds = 5;
constexpr float BoostLight = 0.3f;

void FadeLight(const Ref<Engine::Light>& light, float intensity) {
    if (light) Engine::Tweens::To(*light, &Engine::Light::Intensity, &Engine::Light::SetIntensity, intensity, 1);
}

}  // namespace

void Upgrade::Describe(Engine::TypeOf<Upgrade>& type) {
    type.Field("_boostEconomy", &Upgrade::_boostEconomy)
        .Field("_speedEconomy", &Upgrade::_speedEconomy)
        .Field("_incomeEconomy", &Upgrade::_incomeEconomy)
        .Field("_playerAsset", &Upgrade::_playerAsset)
        .Field("_dl", &Upgrade::_dl)
        .Field("boostParticle", &Upgrade::boostParticle)
        .Field("speedParticle", &Upgrade::speedParticle)
        .Field("incomeParticle", &Upgrade::incomeParticle)
        .Field("_IntenseWind", &Upgrade::_IntenseWind)
        .Field("IncomeButton", &Upgrade::IncomeButton)
        .Field("SpeedButton", &Upgrade::SpeedButton)
        .Field("BoostButton", &Upgrade::BoostButton)
        .Field("NonePng", &Upgrade::NonePng)
        .Field("IncomePng", &Upgrade::IncomePng)
        .Field("SpeedPng", &Upgrade::SpeedPng)
        .Field("BoostPng", &Upgrade::BoostPng)
        .Field("boostUpgradeText", &Upgrade::boostUpgradeText)
        .Field("speedUpgradeText", &Upgrade::speedUpgradeText)
        .Field("IncomeUpgradeText", &Upgrade::IncomeUpgradeText)
        .Operation("IncomeUpgradeMethod", &Upgrade::IncomeUpgradeMethod)
        .Operation("UpgradeSpeed", &Upgrade::UpgradeSpeed)
        .Operation("UpgradeBoost", &Upgrade::UpgradeBoost);
}

// The number of purchases so far is the place of the next price. With costs 100 and 250, index 0
// gives 100, index 1 gives 250, and index 2 gives nothing, which means sold out. A negative stored
// index counts as 0.
std::optional<float> Upgrade::Offer::Price() const {
    const auto bought = static_cast<std::size_t>(std::max((*Economy().*index)(), 0));
    return bought < table->cost.size() ? std::optional(table->cost[bought]) : std::nullopt;
}

void Upgrade::Offer::WriteLabel() const {
    const std::optional<float> price = Price();
    label->SetValue(price ? "$" + Engine::NumberText::General(*price) : "MAX");
}

// An empty result means that nothing was bought or changed. Otherwise the index has moved on but
// no coins are taken yet. The caller must take the returned price, since `Price` by now gives that
// of the next purchase.
std::optional<float> Upgrade::Offer::BeginPurchase() const {
    const std::optional<float> price = Price();
    if (!price || Economy()->CurrentCoin() <= *price) return std::nullopt;
    PlayHapticIfSwitchedOn(Engine::HapticKind::HeavyImpact);
    (*Economy().*setIndex)(std::max((*Economy().*index)(), 0) + 1);
    Engine::Tweens::ShakeScale(button->GetTransform(), 0.1f, 0.4f, 10, 90, true);
    return price;
}

// Comes after `BeginPurchase`, so the label shows the next price, or "MAX" after the last one.
void Upgrade::Offer::ShowPurchase() const {
    WriteLabel();
    particle->Play();
}

void Upgrade::Register() {
    // Raising `IncomeUpgrade` runs a whole purchase, price check included.
    subscriptions.Add(IncomeUpgrade->Subscribe(this, &Upgrade::IncomeUpgradeMethod));
    subscriptions.Add(OnBoost->Subscribe(this, &Upgrade::delayToBoost));
}

void Upgrade::OnReady() {
    // Labels are written here and after a purchase, not in each frame, so an index changed
    // elsewhere does not show at once.
    for (const Offer* offer : {&income, &speed, &boost}) offer->WriteLabel();
}

void Upgrade::OnFrame() {
    for (const Offer* offer : {&boost, &income, &speed}) {
        // Worked out in each frame because the coins can change at any time. A sold-out offer has
        // no price and gets `NonePng` too.
        const std::optional<float> price = offer->Price();
        offer->button->SetSprite(price && Economy()->CurrentCoin() >= *price ? offer->affordable : NonePng);
    }
    // Repeats the haptic in each frame from the purchase of a boost until `RunBoost` clears the
    // flag.
    if (isContinuosVibrate) PlayHapticIfSwitchedOn(Engine::HapticKind::HeavyImpact);
}

void Upgrade::IncomeUpgradeMethod() {
    const std::optional<float> price = income.BeginPurchase();
    if (!price) return;
    Economy()->AddCoin(-*price);
    Economy()->AddIncome(100);
    // A tenth of the present value is added, so purchases compound: 1 becomes 1.1, then 1.21.
    Economy()->AddPerClickMoney(Economy()->MoneyPerClick() * 10 / 100);
    income.ShowPurchase();
    VekMessageBus::Publish(UpgradeEvents::OnIncome());
}

void Upgrade::UpgradeSpeed() {
    const std::optional<float> price = speed.BeginPurchase();
    if (!price) return;
    Economy()->AddCoin(-*price);
    // This compounds too: 1 becomes 1.05, then 1.1025.
    Economy()->SetSpeedRate(Economy()->SpeedRate() * 1.05f);
    Economy()->UpgradeSpeedCost(100);
    speed.ShowPurchase();
    VekMessageBus::Publish(UpgradeEvents::OnSpeed());
}

void Upgrade::UpgradeBoost() {
    const std::optional<float> price = boost.BeginPurchase();
    if (!price) return;
    isContinuosVibrate = true;
    // This is the member event that `delayToBoost` listens to. The message of the same name goes
    // out on the bus at the end.
    OnBoost->Raise();
    Economy()->AddCoin(-*price);
    Economy()->UpgradeBoostCost(100);
    boost.ShowPurchase();
    VekMessageBus::Publish(UpgradeEvents::OnBoost());
}

Engine::Task<> Upgrade::RunBoost(Ref<Upgrade> shop) {
    // Copied before the wait, because the shop may be gone afterwards while these are still
    // needed. `shop` itself is taken by value, so that the coroutine keeps its own reference.
    const Ref<Engine::ParticleSystem> wind = shop->_IntenseWind;
    const Ref<Engine::Light> light = shop->_dl;
    if (wind) wind->GetSceneObject().SetActive(true);
    FadeLight(light, BoostLight);

    co_await Engine::Delay(BoostSeconds);

    // By now the scene may be another one, and need not be a level.
    if (shop) shop->isContinuosVibrate = false;
    if (wind) wind->GetSceneObject().SetActive(false);
    // The speed is a stored value that outlasts the scene, so it is lowered even when the shop and
    // the runner are gone. Skipping this would leave the boost in the saved speed for good.
    Brisko::Economy::AddStoredCurrentSpeed(-Domain::PlayerController::BoostSpeed);
    // The light returns to a fixed 1, whatever its intensity was before the boost.
    FadeLight(light, 1);
    if (const auto runner = Domain::PlayerController::ExistingInstance()) runner->SetIsBoost(false);
}

}  // namespace Vekora::Brisko
