/*
 * Registers the analytics and ads types with the application as one module.
 */
#include "analytics/analytics_module.h"

#include "analytics/ads/vek_ads_manager.h"
#include "analytics/ads/vek_ads_provider_base.h"
#include "analytics/vek_analytics_service.h"
#include "engine/application/application.h"

namespace Vekora {

void RegisterAnalytics(Engine::Application& app) {
    using namespace Analytics;
    using namespace Monetization::Ads;
    // Interfaces are listed beside the classes that implement them. Of the templates, such as
    // `VekAdsProviderBase`, none is listed, just the concrete classes built on them. The enums
    // added here have their `Describe` overloads in the analytics namespace.
    app.AddModule("Vekora.Analytics")
        .Add<VekAdAction, VekAdType, VekAdError, VekAnalyticsProgressionStatus, IVekAnalytics, VekAnalyticsService>()
        .Add<IVekAdsConfig, VekAdsConfig, VekAdUnitIds, VekAdsEvents, VekAdsEvents::OnInitialized>()
        .Add<VekAdLoadException, VekAdShowResult, VekBannerAdShowResult, VekInterstitialAdShowResult>()
        .Add<VekRewardedAdShowResult>()
        .Add<IVekAdsProvider, VekFakeAdsProvider, IVekAdsManager, VekAdsManager>();
}

}  // namespace Vekora
