/*
 * Buys upgrades directly on the shop's component and checks coins, price labels, card sprites and
 * stored settings. Going round the buttons keeps tap earnings out of the sums. The boost tests
 * also follow its temporary effects on speed, light and wind until they end, even after the
 * objects concerned are gone.
 */
#include "engine/image/sprite.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "game/economy/upgrade.h"
#include "game_test.h"

namespace Vekora::Brisko {
namespace {

class Shop : public Game {
protected:
    /// Without the coin that a tap on the button would earn.
    static Upgrade& Till() { return *Engine::World::FindFirst<Upgrade>(); }
    static std::string Card(std::string_view button) {
        return Element(button).GetComponent<Engine::Image>()->GetSprite()->Name();
    }
    static float Daylight() { return Element("Sun").GetComponent<Engine::Light>()->Intensity(); }
};

TEST_F(Shop, APurchaseNeedsMoreThanThePriceAndShowsAtOnce) {
    EXPECT_EQ(Card("Income"), "CardNone");
    // The price is 20, as the next purchase shows, so holding exactly that much buys nothing and
    // the index stays 0.
    Saved().SetCurrentCoin(20);
    Till().IncomeUpgradeMethod();
    Frames();
    EXPECT_EQ(Card("Income"), "CardIncome");
    EXPECT_EQ(Saved().Incomeindex(), 0);

    // After paying 20, 10.5 coins remain, and the label rounds them to 10. No frame runs after the
    // purchase, so labels and stored settings must be up to date when Raise returns.
    Saved().SetCurrentCoin(30.5f);
    Upgrade::IncomeUpgrade->Raise();
    EXPECT_EQ(Label("Coins"), "10") << "A tie goes to the even neighbour";
    EXPECT_EQ(Label("PerTap"), "1.1");
    EXPECT_EQ(Label("Income/Price"), "$40");
    EXPECT_EQ(Engine::StoredSettings::GetInt("upgradeIncome"), 200);
}

TEST_F(Shop, AnUpgradeSellsOutUntilTheNextLevelAndItsEffectStays) {
    Saved().SetCurrentCoin(10'000);
    // Five presses meet three prices, 50, 200 and 800; the last two presses must cost nothing.
    for (int press = 0; press < 5; ++press) Till().UpgradeSpeed();
    Frames();
    EXPECT_EQ(Label("Speed/Price"), "MAX");
    EXPECT_EQ(Card("Speed"), "CardNone");
    EXPECT_EQ(Saved().CurrentCoin(), 10'000 - 50 - 200 - 800);

    FinishAndContinue();
    EXPECT_EQ(Label("Speed/Price"), "$50");
    EXPECT_EQ(Saved().SpeedRate(), 1.05f * 1.05f * 1.05f);
}

TEST_F(Shop, ABoostPaysEveryFrameForFiveSecondsAndIgnoresTaps) {
    Tap(10);
    Saved().SetCurrentCoin(121);
    Till().UpgradeBoost();
    Tap(50);
    EXPECT_FLOAT_EQ(Runner().GetComponent<Engine::RigidBody>()->Velocity().z, 96);
    EXPECT_EQ(Daylight(), 0.3f);
    EXPECT_TRUE(Element("IntenseWind").IsActive());

    // The taps have already used up part of the boost, so five more seconds reach past its end.
    Seconds(5);
    EXPECT_EQ(Label("Coins"), "501");
    EXPECT_EQ(Label("Boost/Price"), "$180");
    EXPECT_EQ(Daylight(), 1);
    EXPECT_FALSE(Runner().IsBoost() || Element("IntenseWind").IsActive() || Element("LowWind").IsActive());
}

TEST_F(Shop, ABoostMayOutlastItsLevelAndEveryRunner) {
    Saved().SetCurrentCoin(1000);
    Till().UpgradeBoost();
    FinishAndContinue();
    Seconds(5);
    EXPECT_EQ(Saved().CurrentSpeed(), 5);

    Till().UpgradeBoost();
    // Read while the boost is running, so that the value stored after its end can be compared with
    // it: the end takes 2 off again, even with no economy instance left.
    const float boosted = Saved().CurrentSpeed();
    for (const char* root : {"You", "Magenta", "Mint", "Stage"}) Destroy(Element(root));
    Seconds(6);
    EXPECT_FALSE(Economy::ExistingInstance());
    EXPECT_EQ(Engine::StoredSettings::GetFloat("currentSpeed"), boosted - 2);
}

}  // namespace
}  // namespace Vekora::Brisko
