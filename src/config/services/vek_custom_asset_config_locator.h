#pragma once

#include "config/services/vek_custom_asset_config_load_service.h"

namespace Vekora {

/// Hands out restored configurations by class or interface, in the order they were loaded.
class IVekCustomAssetConfigLocator : public virtual IVekInitializable, public virtual IVekNamable {
public:
    /// Empty when there is none.
    template <class T>
    Engine::Ref<T> Get() {
        return GetAll<T>().FirstOrEmpty();
    }

    /// Each walk sees the configurations that are loaded by then.
    template <class T>
    Engine::LazySequence<Engine::Ref<T>> GetAll() {
        return AllConfigs()
            .Select([](const ConfigRef& config) { return config.As<T>(); })
            .Where([](const Engine::Ref<T>& config) { return bool(config); });
    }

protected:
    /// What `Get` and `GetAll` choose from.
    virtual ConfigSequence AllConfigs() = 0;
};

/// Its first request starts the load service, if nothing has before.
template <class TInstance, class TConcrete = TInstance>
class VekCustomAssetConfigLocatorBase : public VekGlobalSingletonBase<TInstance, TConcrete>,
                                        public virtual IVekCustomAssetConfigLocator {
public:
    static void Describe(Engine::TypeOf<VekCustomAssetConfigLocatorBase>& type) {
        type.template Base<VekGlobalSingletonBase<TInstance, TConcrete>>().Abstract();
    }

protected:
    using LoadServiceRef = Engine::Ref<IVekCustomAssetConfigLoadService>;

    VekCustomAssetConfigLocatorBase() = default;

    virtual LoadServiceRef CustomAssetConfigLoadService() {
        if (!customAssetConfigLoadService) customAssetConfigLoadService = Detail::StartingLoadService::OrInstance();
        return customAssetConfigLoadService;
    }
    virtual void SetCustomAssetConfigLoadService(const LoadServiceRef& value) { customAssetConfigLoadService = value; }

    ConfigSequence AllConfigs() override {
        return [service = CustomAssetConfigLoadService()]() -> Engine::Walk<ConfigRef> {
            // By index, because whoever walks may cause more to be loaded.
            for (std::size_t i = 0; i < service->Configs().size(); ++i) co_yield service->Configs()[i];
        };
    }

private:
    LoadServiceRef customAssetConfigLoadService;
};

class VekCustomAssetConfigLocator
    : public VekCustomAssetConfigLocatorBase<IVekCustomAssetConfigLocator, VekCustomAssetConfigLocator> {};

}  // namespace Vekora
