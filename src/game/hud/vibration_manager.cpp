/*
 * Passes a haptic through two switches, first the one stored in the economy, then the vibration
 * configuration.
 */
#include "game/hud/vibration_manager.h"

#include "game/economy/economy.h"
#include "game/locate_config.h"

namespace Vekora::Brisko {

Engine::Ref<VekVibrationConfig> VibrationManager::Config() { return LocateConfig(config); }

void VibrationManager::Haptic(Engine::HapticKind kind) {
    // A missing configuration counts as off, and testing it first keeps it from being
    // dereferenced.
    if (const auto vibration = Config(); vibration && vibration->IsEnabled().Value()) Engine::Haptics::Play(kind);
}

void PlayHapticIfSwitchedOn(Engine::HapticKind kind) {
    if (Economy::Instance()->IsVibrate() == 1) VibrationManager::Instance()->Haptic(kind);
}

}  // namespace Vekora::Brisko
