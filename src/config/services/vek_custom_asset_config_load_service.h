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
#include "engine/storage/files.h"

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
/// scene than the one it started in. A file that cannot be used is logged and set aside as its name plus ".damaged",
/// and its configuration keeps its values. A configuration that cannot be loaded, or whose name cannot be a file name,
/// is logged once and left out; the others go on as usual.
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

    void OnAppPause(bool isPaused) override {
        if (isPaused) SaveWhatFailed();
    }
    void OnAppQuit() override {
        SaveWhatFailed();
        Singleton::OnAppQuit();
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

    /// Without default JSON settings the pass ends before anything is written.
    virtual void LoadInternal(const ConfigSequence& pass) {
        ForeachInternal(pass, [this](VekCustomAssetConfigBase& found, const std::filesystem::path& path) {
            // The player's old bytes move out of the way before the first save. Where they cannot, nothing saves.
            if (!Restore(found, path) && !Engine::Log::Guarded(found, [&] { Engine::Files::SetAside(path); })) return;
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
            if (!found) continue;
            if (const std::optional<std::filesystem::path> path = PathOf(*found)) onConfig(*found, *path);
        }
    }

    /// Nothing for a configuration whose name cannot be a file name: it is logged, leaves `Configs`, and no later pass
    /// meets it. Settings that give no configuration a file throw.
    std::optional<std::filesystem::path> PathOf(VekCustomAssetConfigBase& found) {
        const StorageSettingsRef settings = Config();
        try {
            return settings->GetFilePath(found, {});
        } catch (const std::invalid_argument&) {
            if (settings->RootPath().empty()) throw;
            Engine::Log::CurrentException(found);
        }
        std::erase(configs, ConfigRef(found));
        refused.emplace_back(found);
        return std::nullopt;
    }

    /// Whether the configuration has all that its file holds, or there is no file. What is wrong with the file is
    /// logged.
    bool Restore(VekCustomAssetConfigBase& found, const std::filesystem::path& path) {
        if (!configJsonConverter) configJsonConverter.emplace(Config());
        try {
            // A link counts as a file, one that cannot be read.
            return !std::filesystem::exists(std::filesystem::symlink_status(path)) ||
                   configJsonConverter->PopulateObjectAtPath(path, found);
        } catch (const MissingJsonSettingsError&) {
            throw;
        } catch (...) {
            Engine::Log::CurrentException(found);
            return false;
        }
    }

    /// A save of a change that failed is tried again, so that one just before the player leaves is not lost.
    void SaveWhatFailed() {
        for (const ConfigRef& config : std::vector(configs)) {
            if (config) config->RetryFailedSave();
        }
    }

    ConfigSequence Unseen(const ConfigSequence& discovered) {
        return discovered.Where([this](const ConfigRef& found) {
            const bool isNew = std::ranges::count(configs, found) == 0 && std::ranges::count(refused, found) == 0;
            if (isNew) configs.push_back(found);
            return isNew;
        });
    }

    Engine::Ref<VekCustomAssetConfigLoadServiceConfigBase> config, defaultConfig;
    int initializedSceneBuildIndex = -1;
    std::optional<VekCustomAssetConfigLoadServiceConfigJsonConverter> configJsonConverter;
    std::vector<ConfigRef> configs, refused;
    Engine::Subscription sceneLoads;
};

class VekCustomAssetConfigLoadService
    : public VekCustomAssetConfigLoadServiceBase<IVekCustomAssetConfigLoadService, VekCustomAssetConfigLoadService> {};

}  // namespace Vekora
