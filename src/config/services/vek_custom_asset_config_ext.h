#pragma once

#include "config/assets/vek_custom_asset_config_base.h"
#include "config/storage/storage_settings.h"
#include "engine/reactive/lazy_sequence.h"

namespace Vekora {

using ConfigRef = Engine::Ref<VekCustomAssetConfigBase>;
using ConfigSequence = Engine::LazySequence<ConfigRef>;

namespace VekCustomAssetConfigExt {

/// Through the save service. A failure throws.
void Save(const IVekCustomAssetConfig& config);

/// Without the items named "Default".
Engine::LazySequence<Engine::Ref<IVekCustomAssetConfig>> IgnoreDefaults(
    const Engine::LazySequence<Engine::Ref<IVekCustomAssetConfig>>& seq);
ConfigSequence IgnoreDefaultsByBase(const ConfigSequence& seq);

}  // namespace VekCustomAssetConfigExt

/// Finds configuration assets. Those named "Default" are left out.
namespace VekCustomAssetConfigUtils {

/// Those in the resource folder "Data/Configuration" and below. One that cannot be loaded is logged, with its file and
/// the reason, the first time only, and left out.
ConfigSequence GetResourcesConfigs();
/// Those in memory.
ConfigSequence GetLoadedConfigs();
/// The first kind and then the second, each asset once.
ConfigSequence GetConfigs();

/// The storage settings among the resources; empty when there are none.
Engine::Ref<VekCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig();

}  // namespace VekCustomAssetConfigUtils
}  // namespace Vekora
