/*
 * Runs one pass of the fire over the grid. The first Run surveys the boxes of 27 cells into bit
 * masks, which later passes reuse, so the structure must not change afterwards. SpreadFire then
 * walks the cells in place, so what one cell does is seen by those after it in the same pass;
 * venting and burn amounts work on its results. The marks in processed hold for one pass and are
 * cleared last.
 */
#include "fire/simulation/spread_pass.h"

#include <algorithm>
#include <bit>

namespace Vekora::FireSystem {
namespace {

constexpr int Middle = 13;

// Holds only for offsets from -1 to 1: (-1, 0, 1) gives 13 - 9 + 1 = 5, which the divisions in
// Survey turn back into the same offset.
constexpr int PlaceInBox(Cell offset) { return Middle + 9 * offset.x + 3 * offset.y + offset.z; }

/// Calls `visit` with the place of each cell that `box` has, in order.
template <class Visitor>
void ForEachIn(std::uint32_t box, Visitor&& visit) {
    // Each step clears the lowest set bit, so places come in ascending order: 0b10010 visits 1,
    // then 4.
    for (; box != 0; box &= box - 1) visit(std::countr_zero(box));
}

}  // namespace

bool SpreadPass::Run(float hitDelta) {
    if (surroundings.empty()) Survey();
    const bool isExtinguished = SpreadFire(hitDelta);
    Vent();
    UpdateBurnAmounts();
    ClearProcessedIndexes();
    return isExtinguished;
}

void SpreadPass::Survey() {
    for (int place = 0; place < BoxSize; ++place) {
        offsets[place] = grid.GetNeighbourIndex(0, place / 9 - 1, place / 3 % 3 - 1, place % 3 - 1);
    }
    // The shortest array sets the limit, since SpreadFire indexes these arrays without bounds
    // checks.
    const int stored = static_cast<int>(
        std::min({grid.Flammable.size(), grid.HitPoint.size(), grid.LifeTime.size(), grid.Smoke.size()}));
    processed.assign(stored, false);
    std::vector<std::uint8_t> isAir(stored);
    for (int index = 0; index < stored; ++index) isAir[index] = !grid.FlammableIndexesHashSet.contains(index);

    surroundings.reserve(stored);
    for (int index = 0; index < grid.CellCount(); ++index) {
        const Cell middle = grid.CellAt(index);
        // This corner has the highest index of the box. Stopping, rather than skipping, keeps a
        // cell's place in surroundings equal to its index.
        if (grid.IndexOf(min(middle + 1, grid.Lengths() - 1)) >= stored) break;
        Surroundings around;
        grid.ForEachAround(middle, 1, [&](Cell cell) {
            const int place = PlaceInBox(cell - middle), neighbour = index + offsets[place];
            around.fuel |= Box{grid.Flammable[neighbour]} << place;
            around.air |= Box{isAir[neighbour]} << place;
        });
        // EvenOutSmoke counts the middle cell itself, so this bit would count it twice.
        around.air &= ~(Box{1} << Middle);
        surroundings.push_back(around);
    }
}

bool SpreadPass::SpreadFire(float hitDelta) {
    const SharedCell<float>*hitPoints = grid.HitPoint.data(), *smoke = grid.Smoke.data();
    bool isExtinguished = true;
    for (int index = 0, count = static_cast<int>(surroundings.size()); index < count; ++index) {
        const float ownSmoke = smoke[index];  // Before the cell's own fire adds to it.
        if (hitPoints[index] < BurningBelow) {
            isExtinguished = false;
            DamageAround(index, hitDelta);
        }
        if (ownSmoke > 0) EvenOutSmoke(index, ownSmoke);
    }
    return isExtinguished;
}

void SpreadPass::DamageAround(int index, float hitDelta) {
    ForEachIn(surroundings[index].fuel, [&](int place) {
        const int neighbour = index + offsets[place];
        // Comes before the draw, so a cell already damaged uses up no random number.
        if (processed[neighbour]) return;
        const int percent = std::uniform_int_distribution(0, 299)(random);
        ApplySpread(neighbour, hitDelta * static_cast<float>(percent) / 100);
        EmitSmoke(neighbour);
    });
}

// A hit point above -30 takes the whole damage: -29 less 3 ends at -32, and further damage leaves
// it there.
void SpreadPass::ApplySpread(int newIndex, float hitPoint) {
    // The hit point is the one value that the main thread changes too.
    grid.HitPoint[newIndex].Update([hitPoint](float now) { return now > LowestHitPoint ? now - hitPoint : now; });
    if (const float fuel = grid.LifeTime[newIndex]; fuel > 0) {
        grid.LifeTime[newIndex] = std::clamp(fuel - hitPoint, 0.0f, VekGridInfo::FullFuel);
    }
    processed[newIndex] = true;
}

void SpreadPass::EmitSmoke(int emitableIndex) { grid.Smoke[emitableIndex] = grid.Smoke[emitableIndex] + EmitAmount; }

void SpreadPass::EvenOutSmoke(int index, float ownSmoke) {
    constexpr Box OpenAir = ((Box{1} << BoxSize) - 1) & ~(Box{1} << Middle);
    const Box air = surroundings[index].air;
    if (air == 0) return;

    SharedCell<float>* const own = &grid.Smoke[index];
    // The whole group gets the mean, so smoke only moves: 0.8 in a corner with 7 empty air cells
    // becomes 0.1 in all 8.
    const auto evenOut = [own, ownSmoke](auto forEachOffset) {
        double sum = ownSmoke;
        int count = 1;
        forEachOffset([&](std::ptrdiff_t offset) {
            sum += own[offset];
            ++count;
        });
        const float mean = static_cast<float>(sum / count);
        *own = mean;
        forEachOffset([&](std::ptrdiff_t offset) { own[offset] = mean; });
    };
    // Both branches visit in the same order. A full mask occurs only away from the faces, so the
    // plain arithmetic below stays inside the grid.
    if (air != OpenAir) {
        return evenOut([&](auto visit) { ForEachIn(air, [&](int place) { visit(offsets[place]); }); });
    }
    // Most of a pass is spent in the open air, which needs no look at the bits.
    evenOut([row = std::ptrdiff_t{grid.XLength}, layer = std::ptrdiff_t{grid.IndexOf(0, 0, 1)}](auto visit) {
#pragma GCC unroll 27
        for (int place = 0; place < BoxSize; ++place) {
            if (place != Middle) visit((place / 9 - 1) + row * (place / 3 % 3 - 1) + layer * (place % 3 - 1));
        }
    });
}

void SpreadPass::Vent() {
    for (const int index : grid.BorderIndexes) {
        const float smoke = grid.Smoke.at(index);
        // A cell at 1.25 vents down to 1 and then rests until more smoke arrives.
        if (smoke <= VekGridInfo::SmokeEmitTreshold) continue;
        grid.Smoke[index] = smoke - EmitAmount;
        grid.BorderEmit.at(index) = true;
    }
}

void SpreadPass::UpdateBurnAmounts() {
    for (const auto& [mesh, cells] : grid.MeshToNodeMapping) {
        // A mesh without cells would divide by zero below.
        if (mesh < 0 || mesh >= std::ssize(grid.MeshBurnAmount) || cells.empty()) continue;
        double fuel = 0;
        for (const int index : cells) fuel += grid.LifeTime.at(index);
        // Two cells with 100 and 50 left give 1 - 150 / 200 = 0.25.
        grid.MeshBurnAmount[mesh] = 1 - static_cast<float>(fuel) / static_cast<float>(cells.size() * 100);
    }
}

void SpreadPass::ClearProcessedIndexes() { std::ranges::fill(processed, std::uint8_t{false}); }

}  // namespace Vekora::FireSystem
