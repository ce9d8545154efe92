/*
 * Describes the switch's one value as a saved field of an abstract asset.
 */
#include "config/assets/switch_configs.h"

namespace Vekora {

void VekSwitchConfigBase::Describe(Engine::TypeOf<VekSwitchConfigBase>& type) {
    type.Base<VekCustomAssetConfigBase>().Abstract().Field("IsEnabled", &VekSwitchConfigBase::isEnabled, SavedValue);
}

}  // namespace Vekora
