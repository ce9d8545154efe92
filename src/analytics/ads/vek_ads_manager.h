#pragma once

#include "analytics/ads/vek_ads_provider_base.h"

namespace Vekora::Monetization::Ads {

/// Lets a game show ads without naming a network.
class IVekAdsManager : public virtual IVekInitializable {
public:
    /// What the online provider's configuration says; false without either.
    virtual bool IsEnabled() = 0;
    /// The fake provider.
    virtual Engine::Ref<IVekAdsProvider> Offline() = 0;
    /// The provider on the manager's own scene object; empty while there is none.
    virtual Engine::Ref<IVekAdsProvider> Online() = 0;
};

template <class TInstance, class TConcrete = TInstance>
class VekAdsManagerBase : public VekGlobalSingletonBase<TInstance, TConcrete>, public virtual IVekAdsManager {
public:
    static void Describe(Engine::TypeOf<VekAdsManagerBase>& type) {
        type.template Base<VekGlobalSingletonBase<TInstance, TConcrete>>().Abstract();
    }

    /// Hides the component's own switch, which is `Behaviour::IsEnabled`.
    bool IsEnabled() override {
        const Engine::Ref<IVekAdsProvider> provider = Online();
        const Engine::Ref<IVekAdsConfig> config = provider ? provider->Config() : nullptr;
        return config && config->IsEnabled();
    }
    Engine::Ref<IVekAdsProvider> Offline() override {
        if (!offline) offline = VekFakeAdsProvider::Instance();
        return offline;
    }
    Engine::Ref<IVekAdsProvider> Online() override {
        if (!online) online = this->template GetComponent<IVekAdsProvider>();
        return online;
    }

protected:
    VekAdsManagerBase() = default;

private:
    Engine::Ref<IVekAdsProvider> online, offline;
};

class VekAdsManager : public VekAdsManagerBase<IVekAdsManager, VekAdsManager> {};

}  // namespace Vekora::Monetization::Ads
