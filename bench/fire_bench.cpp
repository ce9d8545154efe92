#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "fire/reference.h"
#include "fire/samples.h"
#include "fire/simulation/vek_fire_spreader.h"

namespace {

using namespace Testing;
using namespace Vekora::FireSystem;

constexpr float Power = 0.4f;

/// The walls, floors and roof of a building in 64 x 64 x 64 cells. Half of it has burnt for long enough that its
/// smoke has reached most of the grid.
std::shared_ptr<VekGridInfo> BurningBuilding() {
    auto grid = FireSamples::ColdGrid(Cell(64), [](Cell cell) {
        const bool isWithin = cell.x >= 4 && cell.x <= 59 && cell.z >= 4 && cell.z <= 59 && cell.y <= 48;
        return isWithin && (cell.x == 4 || cell.x == 59 || cell.z == 4 || cell.z == 59 || cell.y % 16 == 0);
    });
    for (const int index : grid->FlammableIndexes) {
        if (grid->CellAt(index).x < 32) grid->HitPoint[index] = VekGridInfo::IgnitedHitPoint;
    }
    SpreadPass pass(*grid, 1);
    for (int i = 0; i < 20; ++i) pass.Run(Power);
    return grid;
}

// A pass changes its grid, so both run the same number of them.
constexpr int Passes = 20;

void PassReference(benchmark::State& state) {
    const auto grid = BurningBuilding();
    std::mt19937 random(1);
    FireReference::Pass(*grid, Power, random);
    for ([[maybe_unused]] auto iteration : state) FireReference::Pass(*grid, Power, random);
}
BENCHMARK(PassReference)->Name("Fire/PassReference")->Iterations(Passes)->Unit(benchmark::kMillisecond);

void Pass(benchmark::State& state) {
    const auto grid = BurningBuilding();
    SpreadPass pass(*grid, 1);
    pass.Run(Power);
    for ([[maybe_unused]] auto iteration : state) pass.Run(Power);
}
BENCHMARK(Pass)->Name("Fire/Pass")->Iterations(Passes)->Unit(benchmark::kMillisecond);

FireSamples::Meshes FiveThousandTriangles() { return FireSamples::RandomMeshes(1, 100, 50, {24, 12, 24}); }

void VoxelizeReference(benchmark::State& state) {
    const FireSamples::Meshes meshes = FiveThousandTriangles();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(FireReference::Voxelize(meshes.vertices, meshes.triangles));
    }
}
BENCHMARK(VoxelizeReference)->Name("Fire/VoxelizeReference")->Unit(benchmark::kMillisecond);

void Voxelize(benchmark::State& state) {
    const FireSamples::Meshes meshes = FiveThousandTriangles();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(meshes.Voxelize());
}
BENCHMARK(Voxelize)->Name("Fire/Voxelize")->Unit(benchmark::kMillisecond);

/// An extinguisher's hit on the burning corner, too weak to put it out, while passes run back to back or not at all.
/// The slowest calls are counted in microseconds; the very slowest includes any time that the thread was not running.
void Cool(benchmark::State& state, bool duringPasses) {
    using Clock = std::chrono::steady_clock;
    const auto grid = BurningBuilding();
    VekFireSpreader spreader(grid);
    if (duringPasses) spreader.Start();
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        spreader.Update();
        const Clock::time_point start = Clock::now();
        grid->CoolWorldPosition({8, 16, 8}, 1e-4f, 7);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["p99"] = times[times.size() * 99 / 100];
    state.counters["slowest"] = times.back();
}
BENCHMARK_CAPTURE(Cool, , false)->Name("Fire/CoolAlone")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Cool, , true)->Name("Fire/CoolDuringPasses")->Unit(benchmark::kMicrosecond);

}  // namespace
