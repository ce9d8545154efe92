/*
 * Times one save of a changed configuration value against a floor that merely replaces a 128-byte
 * file in the same kind of sandbox. Both are timed in real time, because a thread that waits for
 * the disk uses hardly any processor time and the wait would not show otherwise.
 */
#include <benchmark/benchmark.h>

#include "config/assets/switch_configs.h"
#include "config/json/vek_type_contract_resolver.h"
#include "config/services/vek_custom_asset_config_locator.h"
#include "engine/storage/files.h"
#include "support/sandbox.h"

namespace {

using Testing::Sandbox;

/// A change of a saved value waits for the disk inside the frame. The floor is that wait alone.
void SaveFloor(benchmark::State& state) {
    const Sandbox sandbox;
    const std::string bytes(128, 'x');
    for ([[maybe_unused]] auto iteration : state) {
        Engine::Files::Replace(sandbox.DataFile("Data/Configuration/Floor"), bytes);
    }
}
BENCHMARK(SaveFloor)->Name("Save/Floor")->UseRealTime();

void SaveConfiguration(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Boot();
    Vekora::VekJsonInitializer::Init();
    Engine::CreateAsset<Vekora::VekAudioConfig>("Audio");
    auto& isEnabled = Vekora::VekCustomAssetConfigLocator::Instance()->Get<Vekora::VekAudioConfig>()->IsEnabled();
    // Flipping the value makes each iteration a real change, never a repeat of the value already
    // held.
    for ([[maybe_unused]] auto iteration : state) isEnabled.SetValue(!isEnabled.Value());
}
BENCHMARK(SaveConfiguration)->Name("Save/Configuration")->UseRealTime();

}  // namespace
