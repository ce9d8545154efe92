/*
 * Holds the ad settings as two data assets: the switch with the network's key, read through an
 * interface, and the unit ids, read directly. Providers hand out both, and an ads manager's
 * `IsEnabled` ends at the switch kept here.
 */
#pragma once

#include <string>

#include "engine/assets/data_asset.h"

namespace Vekora::Monetization::Ads {

class IVekAdsConfig {
public:
    virtual ~IVekAdsConfig() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
    /// The ad network's key.
    virtual const std::string& Key() const = 0;
};

class VekAdsConfig : public Engine::DataAsset, public virtual IVekAdsConfig {
public:
    // A static member, so that it may take the addresses of the private fields.
    static void Describe(Engine::TypeOf<VekAdsConfig>& type);

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool value) override { isEnabled = value; }
    const std::string& Key() const override { return key; }

private:
    // A newly constructed config is therefore enabled while its key is still empty.
    bool isEnabled = true;
    std::string key;
};

/// What the ad network calls the three places for ads. The defaults are placeholders that no network knows.
class VekAdUnitIds : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeOf<VekAdUnitIds>& type);

    const std::string& BannerAdUnitId() const { return bannerAdUnitId; }
    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const { return rewardedAdUnitId; }

private:
    std::string bannerAdUnitId = "placeholder-publisher-00000/0000000001";
    std::string interstitialAdUnitId = "placeholder-publisher-00000/0000000002";
    std::string rewardedAdUnitId = "placeholder-publisher-00000/0000000003";
};

}  // namespace Vekora::Monetization::Ads
