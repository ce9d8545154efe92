/*
 * Forwards a haptic request to the one function held for the run, and drops it while none is set.
 */
#include "engine/platform/haptics.h"

#include "engine/object/per_run.h"

namespace Engine::Haptics {
namespace {

PerRun<std::function<void(HapticKind)>> current;

}  // namespace

void Play(HapticKind kind) {
    if (*current) (*current)(kind);
}

void SetPlayer(std::function<void(HapticKind)> player) { *current = std::move(player); }

}  // namespace Engine::Haptics
