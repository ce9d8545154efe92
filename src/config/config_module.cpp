/*
 * Declares the configuration types to the application under one module name and arranges for the
 * JSON rules to be set up before the first scene.
 */
#include "config/config_module.h"

#include "config/app_config/vek_app_config_loader.h"
#include "config/assets/switch_configs.h"
#include "config/json/vek_type_contract_resolver.h"
#include "config/services/vek_custom_asset_config_locator.h"
#include "config/services/vek_custom_asset_config_save_service.h"
#include "config/sprites/vek_serializable_sprite.h"
#include "config/storage/config_files.h"
#include "engine/application/application.h"

namespace Vekora {

void RegisterConfig(Engine::Application& app) {
    // Bases are listed ahead of the classes built on them, as with `VekCustomAssetConfigBase`,
    // `VekSwitchConfigBase` and the two switches. Concrete app configurations are absent, because
    // each is registered with its own module.
    app.AddModule("Vekora.Config")
        .Add<IVekConfig, IVekResettable, IVekCustomAssetConfig, VekCustomAssetConfigBase>()
        .Add<VekSwitchConfigBase, VekVibrationConfig, VekAudioConfig>()
        .Add<VekAppDataPath, VekJsonSerializerType, IVekCustomAssetConfigLoadServiceConfig>()
        .Add<VekCustomAssetConfigLoadServiceConfigBase, VekCustomAssetConfigLoadServiceConfig>()
        .Add<VekCustomAssetConfigLoadServiceConfigReader, VekCustomAssetConfigLoadServiceConfigWriter>()
        .Add<VekCustomAssetConfigLoadServiceConfigJsonConverter, VekCustomAssetConfigLoadServiceConfigJsonWriter>()
        .Add<IVekCustomAssetConfigLoadService, IVekCustomAssetConfigSaveService, IVekCustomAssetConfigLocator>()
        .Add<VekCustomAssetConfigLoadService, VekCustomAssetConfigSaveService, VekCustomAssetConfigLocator>()
        .Add<VekTypeContractResolver, IVekAppConfig, VekAppConfigBase, VekAppPrefs, VekAppConfigLoader>()
        .Add<IVekConfigLoader, IVekConfigurable, IVekCustomAssetConfigurable, VekSerializableSprite>();
    // `Init` is handed over here, not called, so the contract resolver is not yet in the default
    // settings when this function returns.
    app.BeforeFirstScene(VekJsonInitializer::Init);
}

}  // namespace Vekora
