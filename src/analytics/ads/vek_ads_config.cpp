/*
 * Binds the private fields of the two ad assets to the names by which the engine's type
 * description knows them, each spelled like its member.
 */
#include "analytics/ads/vek_ads_config.h"

namespace Vekora::Monetization::Ads {

void VekAdsConfig::Describe(Engine::TypeOf<VekAdsConfig>& type) {
    type.Field("isEnabled", &VekAdsConfig::isEnabled).Field("key", &VekAdsConfig::key);
}

void VekAdUnitIds::Describe(Engine::TypeOf<VekAdUnitIds>& type) {
    type.Field("bannerAdUnitId", &VekAdUnitIds::bannerAdUnitId)
        .Field("interstitialAdUnitId", &VekAdUnitIds::interstitialAdUnitId)
        .Field("rewardedAdUnitId", &VekAdUnitIds::rewardedAdUnitId);
}

}  // namespace Vekora::Monetization::Ads
