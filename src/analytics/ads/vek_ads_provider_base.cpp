/*
 * Gives the fake provider its shows, which await nothing and report success, and the provider
 * template its two helpers.
 */
#include "analytics/ads/vek_ads_provider_base.h"

#include "engine/platform/platform_name.h"

namespace Vekora::Monetization::Ads {
namespace {

// Fits any result derived from `VekAdShowResult`; what is not set here keeps its default.
template <class Result>
Result ShownAndClosed() {
    Result result;
    result.IsLoaded = true;
    result.IsClosed = true;
    return result;
}

}  // namespace

void Detail::WarnOfUnsupportedPlatform() {
    Engine::Log::Warning(
        fmt::format("{} is unsupported platform for 'Vek Ads'. Using fake one.", Engine::PlatformName()));
}

// Defined out of the template's header section because `VekFakeAdsProvider` derives from that
// template and is declared after it.
Engine::Ref<IVekAdsProvider> Detail::FakeProvider() { return VekFakeAdsProvider::Instance(); }

Engine::Task<VekBannerAdShowResult> VekFakeAdsProvider::ShowBannerAdAsync() {
    co_return ShownAndClosed<VekBannerAdShowResult>();
}

Engine::Task<VekInterstitialAdShowResult> VekFakeAdsProvider::ShowInterstitialAdAsync() {
    co_return ShownAndClosed<VekInterstitialAdShowResult>();
}

Engine::Task<VekRewardedAdShowResult> VekFakeAdsProvider::ShowRewardedAdAsync() {
    auto result = ShownAndClosed<VekRewardedAdShowResult>();
    // Without this, a game that pays out on the flag would give nothing under the fake provider.
    result.IsReceivedReward = true;
    co_return result;
}

}  // namespace Vekora::Monetization::Ads
