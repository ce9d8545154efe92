#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "fire/grid/vek_grid_info.h"

namespace Vekora::FireSystem {

/// The rules of the fire. In one pass, cell by cell in index order and in place, a burning cell damages the flammable
/// cells around it that have not been damaged yet, each of which gives off smoke, and a smoky cell evens out with the
/// cells around it that hold no fuel. Then the border vents, and the meshes' burn amounts follow their fuel.
///
/// The order of every sum and of every random draw is part of the rules.
class SpreadPass {
public:
    /// A cell burns while its hit point is below this.
    static constexpr float BurningBelow = 5;
    /// Damage lowers a hit point only while it is above this.
    static constexpr float LowestHitPoint = -30;
    /// The smoke of one damage, and what a border cell vents in a pass.
    static constexpr float EmitAmount = 0.25f;

    /// The grid must outlive the pass and keep its structure.
    SpreadPass(VekGridInfo& grid, std::uint32_t seed) : grid(grid), random(seed) {}

    /// One damage is up to 2.99 times `hitDelta`. Returns whether no cell was burning when its turn came.
    ///
    /// Cells whose surroundings reach beyond an array that is too short are left out; a border or mesh index beyond
    /// one throws.
    bool Run(float hitDelta);

private:
    static constexpr int BoxSize = 27;
    /// A bit for each cell of the box around a cell, in the order of the visit: x varies slowest, z fastest.
    using Box = std::uint32_t;

    struct Surroundings {
        Box fuel = 0;  ///< The flammable cells, the middle one included.
        Box air = 0;   ///< The cells without fuel, but never the middle one.
    };

    void Survey();
    bool SpreadFire(float hitDelta);
    void DamageAround(int index, float hitDelta);
    void ApplySpread(int newIndex, float hitPoint);
    void EmitSmoke(int emitableIndex);
    void EvenOutSmoke(int index, float ownSmoke);
    void Vent();
    void UpdateBurnAmounts();
    void ClearProcessedIndexes();

    VekGridInfo& grid;
    std::mt19937 random;
    std::array<int, BoxSize> offsets{};      ///< From a cell's index to that of each cell of its box.
    std::vector<Surroundings> surroundings;  ///< Worked out by the first pass, and so on its thread.
    std::vector<std::uint8_t> processed;     ///< Damaged in this pass.
};

}  // namespace Vekora::FireSystem
