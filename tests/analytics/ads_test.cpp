/*
 * Tests the ads manager and its providers in a booted engine, without a real ad network.
 * `NetworkProvider` combines the base class's start-up with switches for the platform and the test
 * ads, while the fixture counts the initialisation messages on the bus. The cases follow a
 * provider through start-up, the search for its assets, a pause of the application and the
 * fallback on the fake.
 */
#include "analytics/ads/vek_ads_manager.h"
#include "analytics/analytics_module.h"
#include "support/analytics_file.h"

namespace Vekora::Monetization::Ads {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// A provider with the base's own start-up, as one for a real network would have.
class NetworkProvider : public VekFakeAdsProvider {
public:
    using VekFakeAdsProvider::FakeAdsProvider;
    using VekFakeAdsProvider::SetCurrentAdUnitId;

    // A real network starts as the base does, not as the fake one.
    void Initialize() override { VekAdsProviderBase::Initialize(); }  // NOLINT(bugprone-parent-virtual-call)
    bool IsSupportedPlatform() const override { return isSupported; }
    bool IsTestAdsEnabled() const override { return usesTestAds; }

    // Public, so that a test can set them on a spawned provider; `isSupported` has to be set
    // before `Initialize`.
    bool isSupported = true, usesTestAds = false;
};

class AdsLayer : public BootedTest {
protected:
    void Prepare(Engine::Application& application) override {
        RegisterAnalytics(application);
        VekMessageBus::OnEvent<VekAdsEvents::OnInitialized>().Subscribe(Engine::Detached,
                                                                        [this](const auto&) { ++announcements; });
    }

    int announcements = 0;
};

TEST_F(AdsLayer, TheFakeAnnouncesItselfOnceAndRewardsAtOnce) {
    const auto fake = VekAdsManager::Instance()->Offline();
    fake->Initialize();
    // Stays at 1 whether or not fetching the fake had already started it.
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(ReportedEvents(*this), testing::IsEmpty());

    VekRewardedAdShowResult result;
    // The closure has a name because a coroutine lambda reads its captures from the closure
    // object, which must outlive the coroutine.
    const auto show = [&]() -> Engine::Task<> { result = co_await fake->ShowRewardedAdAsync(); };
    Engine::StartTask(Engine::Detached, show());
    // No frame has run since the start, so the whole show must finish within `StartTask`.
    EXPECT_TRUE(result.IsReceivedReward && result.IsLoaded && result.IsClosed);
    EXPECT_FALSE(result.IsOpened || result.IsFailed || result.IsClicked || result.Exception);
}

TEST_F(AdsLayer, TheManagerLooksAgainForAProviderAndItsAssets) {
    AddResource("Other/VekAdsConfig.json", R"({"type": "VekAdsConfig", "key": "k"})");
    AddResource("Other/VekAndroidTestAdUnitIds.json", R"({"type": "VekAdUnitIds", "bannerAdUnitId": "b"})");
    Restart();
    const auto manager = VekAdsManager::Instance();
    EXPECT_FALSE(manager->IsEnabled());

    const auto provider = manager.As<Engine::Component>()->GetSceneObject().AddComponent<NetworkProvider>();
    // There is a provider now, but no config in its default directory. This call logs the first
    // error below and `AdUnitIds` the second; the earlier call, without a provider, logged
    // nothing.
    EXPECT_FALSE(manager->IsEnabled());
    EXPECT_FALSE(provider->AdUnitIds());
    EXPECT_THAT(TakeProblems(),
                ElementsAre("error: Could not find any 'VekAdsConfig' file under 'Monetization/Ads/' path",
                            "error: Could not find any 'VekAdUnitIds' file under 'Monetization/Ads/' path"));

    // The failed searches must not be remembered: a new directory and the switch for test ads have
    // to be enough, without a restart.
    provider->SetDirectory("Other/");
    provider->usesTestAds = true;
    EXPECT_TRUE(manager->IsEnabled());
    EXPECT_EQ(provider->AdUnitIds()->BannerAdUnitId(), "b");
}

TEST_F(AdsLayer, AProviderPausesItsTimerWithTheApplication) {
    const auto provider = Spawn<NetworkProvider>();
    provider->Initialize();
    EXPECT_FALSE(provider->IsInitialized());
    // The same name as the timer's, which ties the timer to the ad that the provider is showing.
    provider->SetCurrentAdUnitId("unit");
    provider->Analytics()->StartTimer("unit");
    Engine::Hooks::RunAppPause(true);
    Seconds(1);
    Engine::Hooks::RunAppPause(false);
    Seconds(0.1);
    // In milliseconds: only the 0.1 seconds after the pause count, not the full 1.1.
    EXPECT_EQ(provider->Analytics()->StopTimer("unit"), 100);
}

TEST_F(AdsLayer, AnUnsupportedPlatformFallsBackOnTheFake) {
    const auto fake = VekFakeAdsProvider::Instance();
    const auto provider = Spawn<NetworkProvider>();
    provider->isSupported = false;
    provider->Initialize();
    EXPECT_EQ(provider->FakeAdsProvider(), fake);
    // One more than the fake alone announces in the first test.
    EXPECT_EQ(announcements, 2);
    EXPECT_FALSE(provider->Config());
    // The list is exact, so an unsupported platform must not also report a missing config.
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: Linux is unsupported platform for 'Vek Ads'. Using fake one."));
}

}  // namespace
}  // namespace Vekora::Monetization::Ads
