#pragma once

#include "config/assets/vek_custom_asset_config_base.h"

namespace Vekora {

/// A saved on/off switch, which starts out on.
class VekSwitchConfigBase : public VekCustomAssetConfigBase {
public:
    static void Describe(Engine::TypeOf<VekSwitchConfigBase>& type);

    Engine::Reactive<bool>& IsEnabled() { return isEnabled; }

protected:
    VekSwitchConfigBase() = default;

    void RegisterEventHandlers() override { SaveOnChange(isEnabled); }

private:
    Engine::Reactive<bool> isEnabled{true};
};

/// Haptics play only while it is on.
class VekVibrationConfig : public VekSwitchConfigBase {};

class VekAudioConfig : public VekSwitchConfigBase {};

}  // namespace Vekora
