#pragma once

#include "config/assets/switch_configs.h"
#include "core/singletons/vek_singleton_base.h"
#include "engine/platform/haptics.h"

namespace Vekora::Brisko {

/// Plays haptics while the vibration configuration is there and on.
class VibrationManager : public VekGlobalSingletonBase<VibrationManager> {
public:
    virtual Engine::Ref<VekVibrationConfig> Config();
    void Haptic(Engine::HapticKind kind);

private:
    Engine::Ref<VekVibrationConfig> config;
};

/// Hands the haptic to the manager if the game's own switch is on. Both switches must be for it to be felt.
void PlayHapticIfSwitchedOn(Engine::HapticKind kind);

}  // namespace Vekora::Brisko
