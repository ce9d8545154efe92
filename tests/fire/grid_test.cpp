/*
 * Checks the geometry of a fire grid: how points become cells, which cells lighting and cooling
 * reach, and which count as burning, edge or border. All but the completion test build a ColdGrid,
 * where cell (x, y, z) lies at the point (x, y, z) with 50 hit points. The expected numbers rely
 * on the index being x + XLength * (y + YLength * z).
 */
#include "fire/samples.h"
#include "support/engine_test.h"

namespace {

using namespace Testing;
using namespace Testing::FireSamples;
using testing::ElementsAre;

int CountBelow(const VekGridInfo& grid, float hitPoint) {
    return static_cast<int>(std::ranges::count_if(grid.HitPoint, [hitPoint](float value) { return value < hitPoint; }));
}

TEST(FireGrid, CoordinatesRoundHalvesToEvenAndAreLimitedOnlyAbove) {
    using Vekora::FireSystem::GetIndex;
    // At a cell size of 0.5 the value 1.25 is 2.5 cells and rounds to 2, while 1.75 is 3.5 and
    // rounds to 4. 100 is cut to the highest coordinate, 9, but -1 stays at -2.
    for (const auto& [value, coordinate] : {std::pair{1.25f, 2}, {1.75f, 4}, {100.0f, 9}, {-1.0f, -2}}) {
        EXPECT_EQ(GetIndex(value, 0, 0.5f, 9), coordinate) << value;
    }
    EXPECT_THROW(GetIndex(2e9f, 0, 0.5f, 9), std::overflow_error);
    EXPECT_THROW(GetIndex(NAN, 0, 0.5f, 9), std::overflow_error);

    const auto grid = ColdGrid({4, 3, 2});
    EXPECT_EQ(grid->GetGridIndexOfLocalPosition({9, 1, 1}), 19);
    EXPECT_EQ(grid->GetGridIndexOfLocalPosition({-1, 1, 0}), 3) << "the end of the row before";
    EXPECT_THROW(grid->CoolWorldPosition({0, -3e9f, 0}, 1, 7), std::overflow_error);
}

TEST_F(BootedTest, AFireGridKnowsWhereItsCellsAre) {
    const auto grid = ColdGrid({4, 3, 2});
    grid->ReferencePoint = {10, 0, 0};
    EXPECT_TRUE(grid->IsInsideTheGrid({11, 1, 0.5f}));
    EXPECT_FALSE(grid->IsInsideTheGrid({11, 2, 0.5f}));
    // The result is the coordinate over the length, times the extent, without ReferencePoint: 2/4
    // of 3, 1/3 of 2 and 1/2 of 1.
    EXPECT_THAT(grid->GetPositionAt(grid->IndexOf(2, 1, 1)), IsNear({1.5f, 2.0f / 3, 0.5f}));
    for (int i = 0; i < 20; ++i) {
        const Vector3 offset = grid->GetCachedRandomPositionAt(23) - Vector3(3, 2, 1);
        EXPECT_EQ(offset, clamp(offset, Vector3(0), grid->CellSize));
    }
}

TEST(FireGrid, IgnitionIsCutAtTheFacesAndAPointOutsideLightsTheNearestCells) {
    // A block of 3 cells a side is lit: 27 in the middle, 2 * 2 * 2 at a corner. The point (-40,
    // 5, 99) is moved to cell (0, 5, 9), where 2 * 3 * 2 = 12 remain.
    for (const auto& [point, cells] : {std::pair{Vector3(5), 27}, {Vector3(0), 8}, {Vector3(-40, 5, 99), 12}}) {
        const auto grid = ColdGrid(Cell(10));
        grid->FireLocalPosition(point, 1);
        EXPECT_EQ(CountBelow(*grid, 50), cells);
        EXPECT_EQ(grid->HitPoint[grid->IndexOf(clamp(Cell(point), 0, 9))], -25);
    }
}

TEST(FireGrid, CoolingFadesWithDistanceAndStopsAtCold) {
    const auto grid = ColdGrid(Cell(17));
    std::ranges::fill(grid->HitPoint, -25.0f);
    grid->HitPoint[grid->IndexOf(8, 8, 9)] = 49.9f;
    grid->CoolWorldPosition(Vector3(8), 0.15f, 7);
    EXPECT_EQ(grid->HitPoint[grid->IndexOf(8, 8, 8)], -24.85f);
    EXPECT_EQ(grid->HitPoint[grid->IndexOf(8, 8, 9)], 50);
    // Seven cells away on every axis is the corner of the box. The distance is about 12.1, so 1 -
    // 12.1 / 14 of the power, roughly 0.02, is still added. Eight cells away on one axis gets
    // nothing.
    EXPECT_EQ(grid->HitPoint[grid->IndexOf(1, 1, 1)], (0.15f - std::sqrt(147.0f) / 14 * 0.15f) - 25);
    EXPECT_EQ(grid->HitPoint[grid->IndexOf(0, 8, 8)], -25);
}

TEST(FireGrid, CoolingTouchesOnlyTheCellsOfItsBoxThatAreInTheGrid) {
    struct Case {
        Vector3 point;
        int range, cooled;
    };
    for (const auto& [point, range, cooled] :
         {Case{{9, 5, 5}, 1, 18}, {{10, 5, 5}, 1, 9}, {{40, 5, 5}, 7, 0}, {{-12, 5, 5}, 7, 0}, {{5, 5, 5}, 0, 1}}) {
        const auto grid = ColdGrid(Cell(10));
        std::ranges::fill(grid->HitPoint, -25.0f);
        grid->CoolWorldPosition(point, 10, range);
        EXPECT_EQ(1000 - CountBelow(*grid, -24.9f), cooled) << point.x;
        if (range == 0) {
            EXPECT_EQ(grid->HitPoint[grid->IndexOf(5, 5, 5)], -15);
        }
    }
}

TEST(FireGrid, APointIsOnFireWithinOneCellOfAHitPointBelowZero) {
    const auto grid = ColdGrid(Cell(10));
    grid->HitPoint[grid->IndexOf(9, 5, 5)] = -1;
    grid->HitPoint[grid->IndexOf(2, 2, 2)] = 0;
    EXPECT_TRUE(grid->CheckLocalPositionIsOnFire({8, 4, 6}, 0));
    EXPECT_TRUE(grid->CheckLocalPositionIsOnFire({10, 5, 5}, 0));
    // Plain index arithmetic would turn (-1, 6, 5) into 559, the index of the burning cell (9, 5,
    // 5), so the coordinates themselves must be checked. A hit point of exactly 0 is not fire.
    for (const Vector3& point : {Vector3(7, 5, 5), {2, 2, 2}, {30, 5, 5}, {-1, 6, 5}}) {
        EXPECT_FALSE(grid->CheckLocalPositionIsOnFire(point, 100)) << point.x;
    }
}

TEST(FireGrid, TheEdgeTestsTogetherFindTheTwelveEdges) {
    for (const Cell& lengths : {Cell(1), Cell(3, 4, 5), Cell(4, 1, 3)}) {
        const auto grid = ColdGrid(lengths);
        for (int i = 0; i < grid->CellCount(); ++i) {
            // `ends` has a 1 for each axis on which the cell is first or last, and two of them
            // make an edge. On an axis of length 1 a cell is both.
            const Cell cell = grid->CellAt(i), ends = Cell(equal(cell, Cell(0)) || equal(cell, lengths - 1));
            EXPECT_EQ(grid->CheckEdgeXAxis(i, cell.x) || grid->CheckEdgeYAxis(i, cell.y) ||
                          grid->CheckEdgeZAxis(i, cell.z, cell.y),
                      ends.x + ends.y + ends.z >= 2);
        }
    }
}

TEST(FireGrid, CompletionListsTheFuelAndABorderThatLeavesOutTheFloor) {
    VekGridInfo grid;
    grid.InitializeDimensions(3, 3, 3);
    grid.SetFlammable(1, 2, 0, true);
    grid.SetFlammable(2, 0, 0, true);
    grid.HitPoint[7] = 20;
    grid.EndInitialization();
    EXPECT_THAT(grid.FlammableIndexes, ElementsAre(2, 7));
    EXPECT_EQ(grid.HitPoint[2], 50);
    EXPECT_EQ(grid.HitPoint[7], 20);
    EXPECT_THAT(grid.MeshBurnAmount, ElementsAre(0, 0));
    // Of the 27 cells, 13 is the centre and 10 the middle of the floor, (1, 0, 1). The rim of the
    // floor still belongs to the border.
    EXPECT_THAT(grid.BorderIndexes,
                testing::AllOf(testing::SizeIs(25), testing::Each(testing::Not(testing::AnyOf(10, 13)))));
}

}  // namespace
