#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "config/services/vek_custom_asset_config_ext.h"
#include "config/storage/config_files.h"
#include "core/singletons/vek_singleton_base.h"
#include "engine/assets/scenes.h"

namespace Vekora {

class IVekCustomAssetConfigLoadService : public virtual IVekInitializable,
                                         public virtual IVekNamable,
                                         public virtual IVekResettable {
public:
    /// The storage settings.
    virtual StorageSettingsRef Config() = 0;
    /// Every configuration that a pass has reached, in that order. One that is destroyed stays, as an empty handle.
    virtual const std::vector<ConfigRef>& Configs() const = 0;
    /// Restores and initialises the configurations that it has not seen before, in the resources and in memory.
    virtual void Load() = 0;
    /// The same for those in memory only.
    virtual void Refresh() = 0;
};

namespace Detail {

/// The load service that is making its first pass. The pass saves, and a configuration may look for another meanwhile,
/// but `Instance` cannot be read before the pass is over.
class StartingLoadService {
public:
    explicit StartingLoadService(IVekCustomAssetConfigLoadService& service);
    StartingLoadService(const StartingLoadService&) = delete;
    ~StartingLoadService();

    /// That service while there is one, and otherwise the load service's `Instance`.
    static Engine::Ref<IVekCustomAssetConfigLoadService> OrInstance();
};

}  // namespace Detail

/// Restores each configuration from its file and initialises it: at its own start, and after every load of another
/// scene than the one it started in. A file that cannot be used is logged, and its configuration keeps its values.
template <class TInstance, class TConcrete = TInstance>
class VekCustomAssetConfigLoadServiceBase : public VekGlobalSingletonBase<TInstance, TConcrete>,
                                            public virtual IVekCustomAssetConfigLoadService {
    using Singleton = VekGlobalSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(Engine::TypeOf<VekCustomAssetConfigLoadServiceBase>& type) {
        type.template Base<Singleton>().Abstract().Field("config", &VekCustomAssetConfigLoadServiceBase::config);
    }

    const std::vector<ConfigRef>& Configs() const override { return configs; }

    /// Those it was given, else those among the resources, else the defaults.
    StorageSettingsRef Config() override {
        if (!config) config = VekCustomAssetConfigUtils::LoadServiceConfig();
        if (config) return config;
        if (!defaultConfig) {
            defaultConfig = Engine::CreateAsset<VekCustomAssetConfigLoadServiceConfig>();
            Engine::DestroyWith(*this, defaultConfig);
        }
        return defaultConfig;
    }
    /// Settings that are not a storage-settings asset count as none.
    virtual void SetConfig(const StorageSettingsRef& value) {
        config = value.As<VekCustomAssetConfigLoadServiceConfigBase>();
    }

    void Initialize() override {
        const Detail::StartingLoadService starting(*this);
        Load();
        initializedSceneBuildIndex = Engine::Scenes::Active().buildIndex;
        RegisterEventHandlers();
        Singleton::Initialize();
    }

    /// Resets every one of `Configs`.
    void Reset() override {
        Foreach([](VekCustomAssetConfigBase& loaded, const std::filesystem::path&) { loaded.Reset(); });
    }
    void Load() override { LoadInternal(GetConfigs()); }
    void Refresh() override { LoadInternal(GetLoadedConfigs()); }

protected:
    using OnConfig = std::function<void(VekCustomAssetConfigBase&, const std::filesystem::path&)>;

    VekCustomAssetConfigLoadServiceBase() = default;

    virtual void SetConfigs(std::vector<ConfigRef> value) { configs = std::move(value); }

    void OnDestructed() override {
        UnRegisterEventHandlers();
        Singleton::OnDestructed();
    }

    virtual void RegisterEventHandlers() {
        sceneLoads.End();
        sceneLoads =
            Engine::Scenes::Loaded().Subscribe(this, &VekCustomAssetConfigLoadServiceBase::HandleOnSceneLoaded);
    }
    virtual void UnRegisterEventHandlers() { sceneLoads.End(); }

    virtual void HandleOnSceneLoaded(const Engine::Scene& scene, Engine::LoadMode /*mode*/) {
        if (scene.buildIndex != initializedSceneBuildIndex) Refresh();
    }

    virtual void LoadInternal(const ConfigSequence& pass) {
        ForeachInternal(pass, [this](VekCustomAssetConfigBase& found, const std::filesystem::path& path) {
            if (!configJsonConverter) configJsonConverter.emplace(Config());
            Engine::Log::Guarded(found, [&] {
                if (std::filesystem::exists(path)) configJsonConverter->PopulateObjectAtPath(path, found);
            });
            found.Initialize();
        });
    }

    /// The configurations not seen before. Each joins `Configs` as a walk reaches it, so give these to `LoadInternal`
    /// only: one that counts as seen without being restored would have its file overwritten.
    ConfigSequence GetConfigs() { return Unseen(VekCustomAssetConfigUtils::GetConfigs()); }
    ConfigSequence GetLoadedConfigs() { return Unseen(VekCustomAssetConfigUtils::GetLoadedConfigs()); }
    ConfigSequence GetResourcesConfigs() { return Unseen(VekCustomAssetConfigUtils::GetResourcesConfigs()); }

private:
    void Foreach(const OnConfig& onConfig) { ForeachInternal(std::vector(Configs()), onConfig); }

    /// An error ends the pass. What it had not come to is met by the next one.
    template <class Pass>
    void ForeachInternal(const Pass& pass, const OnConfig& onConfig) {
        for (const ConfigRef& found : pass) {
            if (found) onConfig(*found, Config()->GetFilePath(*found, {}));
        }
    }

    ConfigSequence Unseen(const ConfigSequence& discovered) {
        return discovered.Where([this](const ConfigRef& found) {
            const bool isNew = std::ranges::count(configs, found) == 0;
            if (isNew) configs.push_back(found);
            return isNew;
        });
    }

    Engine::Ref<VekCustomAssetConfigLoadServiceConfigBase> config, defaultConfig;
    int initializedSceneBuildIndex = -1;
    std::optional<VekCustomAssetConfigLoadServiceConfigJsonConverter> configJsonConverter;
    std::vector<ConfigRef> configs;
    Engine::Subscription sceneLoads;
};

class VekCustomAssetConfigLoadService
    : public VekCustomAssetConfigLoadServiceBase<IVekCustomAssetConfigLoadService, VekCustomAssetConfigLoadService> {};

}  // namespace Vekora
