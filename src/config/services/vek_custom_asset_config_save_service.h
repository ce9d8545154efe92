#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "config/services/vek_custom_asset_config_load_service.h"

namespace Vekora {

/// Every operation has finished with the disk when it returns, and throws when it could not.
class IVekCustomAssetConfigSaveService : public virtual IVekInitializable, public virtual IVekNamable {
public:
    /// Deletes the file of every loaded configuration that has one.
    virtual void DeleteAllSave() = 0;
    /// `DeleteAllSave`, and then the load service's `Reset`.
    virtual void HardReset() = 0;
    /// Does nothing for a configuration named "Default".
    virtual void Save(const IVekCustomAssetConfig& config) = 0;
    /// Saves every loaded configuration.
    virtual void SaveAll() = 0;
};

/// Writes configurations by the storage settings of the load service: the one on its own scene object, if there is one.
template <class TInstance, class TConcrete = TInstance>
class VekCustomAssetConfigSaveServiceBase : public VekGlobalSingletonBase<TInstance, TConcrete>,
                                            public virtual IVekCustomAssetConfigSaveService {
public:
    static void Describe(Engine::TypeOf<VekCustomAssetConfigSaveServiceBase>& type) {
        type.template Base<VekGlobalSingletonBase<TInstance, TConcrete>>().Abstract();
    }

    void DeleteAllSave() override {
        for (const ConfigRef& config : LoadService().Configs()) {
            if (config) std::filesystem::remove(PathOf(*config));
        }
    }

    void HardReset() override {
        DeleteAllSave();
        LoadService().Reset();
    }

    void Save(const IVekCustomAssetConfig& config) override {
        if (config.IsDefault()) return;
        const auto& asset = dynamic_cast<const Engine::Object&>(config);
        const std::filesystem::path path = PathOf(asset);
        if (!configJsonWriter) configJsonWriter.emplace(LoadService().Config());
        configJsonWriter->Write(path, asset);
    }

    void SaveAll() override {
        for (const ConfigRef& config : std::vector(LoadService().Configs())) {
            if (config) Save(*config);
        }
    }

protected:
    VekCustomAssetConfigSaveServiceBase() = default;

    /// Leaves the class unmarked, so that the end of a spare copy never keeps a save service from being created.
    void OnDestructed() override {}

private:
    IVekCustomAssetConfigLoadService& LoadService() {
        if (!loadService) loadService = this->template GetComponent<IVekCustomAssetConfigLoadService>();
        if (!loadService) loadService = Detail::StartingLoadService::OrInstance();
        return *loadService;
    }

    std::filesystem::path PathOf(const Engine::Object& asset) { return LoadService().Config()->GetFilePath(asset, {}); }

    Engine::Ref<IVekCustomAssetConfigLoadService> loadService;
    std::optional<VekCustomAssetConfigLoadServiceConfigJsonWriter> configJsonWriter;
};

class VekCustomAssetConfigSaveService
    : public VekCustomAssetConfigSaveServiceBase<IVekCustomAssetConfigSaveService, VekCustomAssetConfigSaveService> {};

}  // namespace Vekora
