#pragma once

#include <string>

#include <fmt/format.h>

#include "analytics/ads/vek_ads_provider.h"
#include "analytics/vek_analytics_service.h"
#include "core/messages/vek_message_bus.h"
#include "engine/assets/resources.h"

namespace Vekora::Monetization::Ads {

namespace Detail {
/// Warns that the platform has no ads, naming it.
void WarnOfUnsupportedPlatform();
/// The instance of `VekFakeAdsProvider`, for its own base class.
Engine::Ref<IVekAdsProvider> FakeProvider();
}  // namespace Detail

/// What providers share: the two assets, the analytics service and the announcement on the bus. A subclass sets
/// `IsInitialized` when its network is ready.
template <class TInstance, class TConcrete = TInstance>
class VekAdsProviderBase : public VekGlobalSingletonBase<TInstance, TConcrete>, public virtual IVekAdsProvider {
    using Singleton = VekGlobalSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(Engine::TypeOf<VekAdsProviderBase>& type) {
        type.template Base<Singleton>()
            .Field("adUnitIds", &VekAdsProviderBase::adUnitIds)
            .Field("config", &VekAdsProviderBase::config);
    }

    void Initialize() override {
        if (IsSupportedPlatform()) return Construct({Analytics::VekAnalyticsService::Instance()});
        SetFakeAdsProvider(Detail::FakeProvider());
        SetIsInitialized(true);
        Detail::WarnOfUnsupportedPlatform();
    }

    bool IsSupportedPlatform() const override { return true; }
    bool IsTestAdsEnabled() const override { return false; }

    /// An asset that was not set is loaded on first use. A missing one is logged at every read and gives nothing.
    Engine::Ref<IVekAdsConfig> Config() override { return KeptOrLoaded(config, ConfigName()); }
    /// It must be a `VekAdsConfig`, or empty.
    void SetConfig(const Engine::Ref<IVekAdsConfig>& value) override {
        config = DependencyAt<VekAdsConfig>({value}, 0);
    }
    Engine::Ref<VekAdUnitIds> AdUnitIds() override {
        return KeptOrLoaded(adUnitIds, IsTestAdsEnabled() ? "VekAndroidTestAdUnitIds" : "VekAndroidAdUnitIds");
    }
    void SetAdUnitIds(const Engine::Ref<VekAdUnitIds>& value) override { adUnitIds = value; }

    const std::string& Directory() const override { return directory; }
    void SetDirectory(std::string value) override { directory = std::move(value); }
    Engine::Ref<Analytics::IVekAnalytics> Analytics() const override { return analytics; }
    void SetAnalytics(const Engine::Ref<Analytics::IVekAnalytics>& value) override { analytics = value; }
    const std::string& ProviderName() const override { return providerName; }
    void SetProviderName(std::string value) override { providerName = std::move(value); }

    /// Takes the analytics service; an absent one changes nothing.
    virtual void Construct(const Dependencies& deps) {
        if (const auto given = DependencyAt<Analytics::IVekAnalytics>(deps, 0)) SetAnalytics(given);
    }

protected:
    VekAdsProviderBase() = default;

    void SetIsInitialized(bool value) override {
        if (value == this->IsInitialized()) return;
        Singleton::SetIsInitialized(value);
        VekMessageBus::Publish(VekAdsEvents::OnInitialized{});
    }

    /// Set on an unsupported platform only.
    virtual Engine::Ref<IVekAdsProvider> FakeAdsProvider() const { return fakeAdsProvider; }
    virtual void SetFakeAdsProvider(const Engine::Ref<IVekAdsProvider>& value) { fakeAdsProvider = value; }
    virtual const std::string& ConfigName() const { return configName; }
    virtual void SetConfigName(std::string value) { configName = std::move(value); }
    /// The key of the analytics timer that pauses with the application; empty for none.
    virtual const std::string& CurrentAdUnitId() const { return currentAdUnitId; }
    virtual void SetCurrentAdUnitId(std::string value) { currentAdUnitId = std::move(value); }

    void OnAppPause(bool pauseStatus) override {
        if (CurrentAdUnitId().empty() || !Analytics()) return;
        if (pauseStatus) {
            Analytics()->PauseTimer(CurrentAdUnitId());
        } else {
            Analytics()->ResumeTimer(CurrentAdUnitId());
        }
    }

private:
    template <class Asset>
    Engine::Ref<Asset> KeptOrLoaded(Engine::Ref<Asset>& kept, const std::string& resourceName) {
        if (kept || !IsSupportedPlatform()) return kept;
        kept = Engine::Resources::Load<Asset>(Directory() + resourceName);
        if (!kept) {
            Engine::Log::Error(fmt::format("Could not find any '{}' file under '{}' path",
                                           Engine::TypeFor<Asset>().Name(), Directory()));
        }
        return kept;
    }

    Engine::Ref<VekAdUnitIds> adUnitIds;
    Engine::Ref<VekAdsConfig> config;
    std::string directory = "Monetization/Ads/";
    std::string configName = "VekAdsConfig";
    Engine::Ref<Analytics::IVekAnalytics> analytics;
    std::string providerName;
    Engine::Ref<IVekAdsProvider> fakeAdsProvider;
    std::string currentAdUnitId;
};

/// Always ready. It shows nothing, and every show succeeds without waiting a frame.
class VekFakeAdsProvider : public VekAdsProviderBase<IVekAdsProvider, VekFakeAdsProvider> {
public:
    /// Leaves the analytics service alone.
    void Initialize() override { SetIsInitialized(true); }

    void HideBannerAd() override {}
    bool IsReady() const override { return true; }
    bool IsBannerAdReady() const override { return true; }
    bool IsInterstitialAdReady() const override { return true; }
    bool IsRewardedAdReady() const override { return true; }
    Engine::Task<VekBannerAdShowResult> ShowBannerAdAsync() override;
    Engine::Task<VekInterstitialAdShowResult> ShowInterstitialAdAsync() override;
    Engine::Task<VekRewardedAdShowResult> ShowRewardedAdAsync() override;
};

}  // namespace Vekora::Monetization::Ads
