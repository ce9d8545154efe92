#pragma once

#include "config/services/vek_custom_asset_config_locator.h"

namespace Vekora::Brisko {

/// `kept`, after asking the locator for it if it is empty. It stays empty while no such configuration is loaded.
template <class Config>
Engine::Ref<Config> LocateConfig(Engine::Ref<Config>& kept) {
    if (!kept) kept = VekCustomAssetConfigLocator::Instance()->Get<Config>();
    return kept;
}

}  // namespace Vekora::Brisko
