// A grid file. Whatever the reader takes must be safe to light, burn, cool and save.

#include "engine/json/serializer.h"
#include "fire/files/vek_grid_info_json.h"
#include "fire/simulation/spread_pass.h"
#include "support/fuzzing.h"

// Only the calls inside Accepts may refuse with an exception. One that leaves the passes or the
// position lookups is a finding, because the reader has already taken the grid.
void Fuzzing::TryInput(std::string_view input) {
    using namespace Vekora::FireSystem;
    KeepEmptySceneRunning();
    std::shared_ptr<VekGridInfo> grid;
    if (!Accepts([&] { grid = VekGridInfoJsonReader().Read(input); }) || !grid) return;

    Accepts([&] { grid->FireLocalPosition({}, 1); });
    SpreadPass pass(*grid, 1);
    for (int i = 0; i < 3; ++i) pass.Run(20);
    Accepts([&] { grid->CoolWorldPosition({}, 10, 2); });
    Accepts([&] { grid->CheckLocalPositionIsOnFire({}, 1); });
    for (const int index : grid->BorderIndexes) grid->GetRandomPositionAt(index);
    for (const int index : grid->FlammableIndexes) grid->GetCachedRandomPositionAt(index);

    // A grid that can be saved must also be readable: the last Read is unguarded, so a refusal of
    // the grid's own text is a finding.
    std::string saved;
    if (Accepts([&] { saved = Engine::JsonSerializer::Serialize(*grid); })) VekGridInfoJsonReader().Read(saved);
}
