/*
 * Sets the contract between a game and an ad network: readiness queries, three asynchronous shows
 * and the result that each one yields. A provider draws its settings from two assets in one folder
 * and can hold an analytics service. The outcome of a show travels in the flags and the optional
 * exception of a common base struct. A change of the initialised state is announced separately, by
 * an event type without data of its own.
 */
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "analytics/ads/vek_ads_config.h"
#include "analytics/vek_analytics.h"
#include "core/messages/vek_events.h"
#include "engine/time/task.h"

namespace Vekora::Monetization::Ads {

struct VekAdsEvents {
    /// A provider's `IsInitialized` has changed.
    struct OnInitialized : VekBaseEvent {};
};

/// Why an ad could not be loaded. It travels in a result and is not thrown.
class VekAdLoadException : public std::runtime_error {
public:
    explicit VekAdLoadException(const std::string& message = "The ad could not be loaded",
                                std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner(std::move(inner)) {}

    /// The error that caused it, if any did.
    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

// The flags are independent and start as false, so a provider sets just those that apply and a
// default result claims nothing.
struct VekAdShowResult {
    std::optional<VekAdLoadException> Exception{};
    bool IsClicked = false;
    bool IsClosed = false;
    bool IsFailed = false;
    bool IsLoaded = false;
    bool IsOpened = false;
};

struct VekBannerAdShowResult : VekAdShowResult {};
struct VekInterstitialAdShowResult : VekAdShowResult {};

// Test `IsReceivedReward`, not the amount: the fake provider grants a reward with `Amount` 0 and
// an empty `Type`.
struct VekRewardedAdShowResult : VekAdShowResult {
    bool IsReceivedReward = false;
    double Amount = 0;
    std::string Type{};
};

/// Shows the ads of one network.
class IVekAdsProvider : public virtual IVekInitializable {
public:
    // While this is false, `VekAdsProviderBase` loads no assets, and its `Initialize` turns to the
    // fake provider.
    virtual bool IsSupportedPlatform() const = 0;
    // In `VekAdsProviderBase` this picks which unit id asset is loaded. An asset already held
    // stays, even if the answer changes later.
    virtual bool IsTestAdsEnabled() const = 0;

    virtual Engine::Ref<IVekAdsConfig> Config() = 0;
    virtual void SetConfig(const Engine::Ref<IVekAdsConfig>& value) = 0;
    virtual Engine::Ref<Analytics::IVekAnalytics> Analytics() const = 0;
    virtual void SetAnalytics(const Engine::Ref<Analytics::IVekAnalytics>& value) = 0;
    virtual Engine::Ref<VekAdUnitIds> AdUnitIds() = 0;
    virtual void SetAdUnitIds(const Engine::Ref<VekAdUnitIds>& value) = 0;
    /// The resource folder of the two assets, with its closing slash.
    virtual const std::string& Directory() const = 0;
    // `VekAdsProviderBase` puts the folder straight before the asset's name: "Monetization/Ads/"
    // and "VekAdsConfig" give "Monetization/Ads/VekAdsConfig".
    virtual void SetDirectory(std::string value) = 0;
    virtual const std::string& ProviderName() const = 0;
    virtual void SetProviderName(std::string value) = 0;

    virtual void HideBannerAd() = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsBannerAdReady() const = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual Engine::Task<VekBannerAdShowResult> ShowBannerAdAsync() = 0;
    virtual Engine::Task<VekInterstitialAdShowResult> ShowInterstitialAdAsync() = 0;
    virtual Engine::Task<VekRewardedAdShowResult> ShowRewardedAdAsync() = 0;
};

}  // namespace Vekora::Monetization::Ads
