#include "config/services/vek_custom_asset_config_ext.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/services/vek_custom_asset_config_save_service.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"

namespace Vekora {
namespace {

/// The configurations that `list` gives at each walk.
ConfigSequence Discover(std::vector<ConfigRef> (*list)()) {
    return VekCustomAssetConfigExt::IgnoreDefaultsByBase([list]() -> Engine::Walk<ConfigRef> {
        for (const ConfigRef& config : list()) co_yield config;
    });
}

/// The resources that could not be loaded in this run. Each is logged once, and not tried again.
Engine::PerRun<std::set<std::string, std::less<>>> refusedResources;

std::vector<ConfigRef> InResources() {
    std::vector<ConfigRef> all;
    for (const std::string& path : Engine::Resources::List("Data/Configuration")) {
        if (refusedResources->contains(path)) continue;
        try {
            if (const auto config = Engine::Resources::Load<VekCustomAssetConfigBase>(path)) all.push_back(config);
        } catch (const std::exception&) {
            refusedResources->insert(path);
            Engine::Log::CurrentException();
        }
    }
    return all;
}

std::vector<ConfigRef> InMemory() { return Engine::Assets::Loaded<VekCustomAssetConfigBase>(); }

std::vector<ConfigRef> InEither() {
    std::vector<ConfigRef> all = InResources();
    for (const ConfigRef& config : InMemory()) {
        if (std::ranges::count(all, config) == 0) all.push_back(config);
    }
    return all;
}

constexpr auto isNoDefault = [](const auto& config) { return config && !config->IsDefault(); };

}  // namespace

namespace VekCustomAssetConfigExt {

void Save(const IVekCustomAssetConfig& config) { VekCustomAssetConfigSaveService::Instance()->Save(config); }

Engine::LazySequence<Engine::Ref<IVekCustomAssetConfig>> IgnoreDefaults(
    const Engine::LazySequence<Engine::Ref<IVekCustomAssetConfig>>& seq) {
    return seq.Where(isNoDefault);
}
ConfigSequence IgnoreDefaultsByBase(const ConfigSequence& seq) { return seq.Where(isNoDefault); }

}  // namespace VekCustomAssetConfigExt

namespace VekCustomAssetConfigUtils {

ConfigSequence GetResourcesConfigs() { return Discover(InResources); }
ConfigSequence GetLoadedConfigs() { return Discover(InMemory); }
ConfigSequence GetConfigs() { return Discover(InEither); }

Engine::Ref<VekCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig() {
    return Engine::Resources::Load<VekCustomAssetConfigLoadServiceConfigBase>(
        "Data/Configuration/VekCustomAssetConfigServiceConfig");
}

}  // namespace VekCustomAssetConfigUtils
}  // namespace Vekora
