/*
 * Compares the spreading pass and the voxelizer with the plain versions in FireReference, then
 * pins down single rules on small inputs worked out by hand. RandomGrid and RandomMeshes turn a
 * seed into input, both versions run on equal data, and BitsOf flattens what they may change into
 * integers. A pass agrees only if it also makes the same random draws in the same order, so both
 * sides start from the same seed.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "fire/reference.h"
#include "fire/samples.h"
#include "fire/simulation/spread_pass.h"
#include "support/engine_test.h"

namespace {

using namespace Testing;
using namespace Testing::FireSamples;
using testing::ElementsAre;
using Vekora::FireSystem::SpreadPass;

/// Everything that a pass or a build may change.
std::vector<std::uint32_t> BitsOf(const VekGridInfo& grid) {
    std::vector<std::uint32_t> bits;
    for (const auto* values : {&grid.HitPoint, &grid.LifeTime, &grid.Smoke, &grid.MeshBurnAmount}) {
        // Bit patterns tell 0 from -0 and let identical NaNs match, which a comparison of floats
        // would not.
        for (const float value : *values) bits.push_back(std::bit_cast<std::uint32_t>(value));
    }
    for (const bool flag : grid.BorderEmit) bits.push_back(flag);
    for (const bool flag : grid.Flammable) bits.push_back(flag);
    return bits;
}

/// From all air to all fuel, with values on both sides of every threshold and smoke of every magnitude.
std::shared_ptr<VekGridInfo> RandomGrid(unsigned seed) {
    // The same seed yields the same grid, so a caller gets two independent copies by calling
    // twice.
    std::mt19937 random(seed);
    const auto below = [&random](unsigned limit) { return static_cast<int>(random() % limit); };
    const auto between = [&random](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const int fuelPercent = std::array{0, 2, 10, 50, 100}[seed % 5];
    auto grid = ColdGrid(Cell{below(9), below(9), below(9)} + 1, [&](Cell) { return below(100) < fuelPercent; });
    for (int i = 0; i < grid->CellCount(); ++i) {
        // About one cell in eight departs from 50, sometimes landing exactly on 5 or -30, where a
        // strict and a loose comparison differ.
        if (below(8) == 0) grid->HitPoint[i] = std::array{between(-35, 8), 5.0f, -30.0f}[below(3)];
        if (below(4) == 0) grid->LifeTime[i] = std::max(between(-1, 3), 0.0f);
        if (below(3) == 0) grid->Smoke[i] = std::exp2(between(-60, 30) / static_cast<float>(1 + below(20)));
    }
    // The meshes are out of order, cells may repeat in a small grid, and mesh 5000 has no burn
    // amount and must be skipped.
    grid->MeshToNodeMapping = {{1, {0}}, {0, {grid->CellCount() - 1, 0, grid->CellCount() / 2}}, {5000, {0}}};
    return grid;
}

TEST(SpreadPass, GivesTheSameBitsAsTheReference) {
    for (unsigned seed = 0; seed < 60; ++seed) {
        const auto grid = RandomGrid(seed), expected = RandomGrid(seed);
        const float power = seed % 2 ? 0.4f : 7.3f;
        SpreadPass pass(*grid, seed);
        // One generator serves all eight rounds, so a draw too many or too few in one pass upsets
        // the following ones.
        std::mt19937 random(seed);
        for (int round = 0; round < 8; ++round) {
            ASSERT_EQ(pass.Run(power), FireReference::Pass(*expected, power, random)) << seed;
            ASSERT_EQ(BitsOf(*grid), BitsOf(*expected)) << "seed " << seed << ", pass " << round;
        }
    }
}

TEST(SpreadPass, SmokeEvensOutInPlaceAndVentsAboveOne) {
    const auto grid = ColdGrid({5, 1, 1}, [](Cell cell) { return cell.x >= 2; });
    // Cells 0 and 1 are air and share 2 as 1 and 1. Fuel takes none of it; 1.1 is above 1 and
    // loses 0.25, while exactly 1 stays.
    grid->Smoke = {2.0f, 0.0f, 0.0f, 1.1f, 1.0f};
    grid->LifeTime[3] = 25;
    EXPECT_TRUE(SpreadPass(*grid, 1).Run(0.4f));
    EXPECT_THAT(grid->Smoke, ElementsAre(1, 1, 0, 0.85f, 1));
    EXPECT_THAT(grid->BorderEmit, ElementsAre(false, false, false, true, false));
    EXPECT_EQ(grid->MeshBurnAmount[0], 0.25f);
}

TEST(SpreadPass, FuelBetweenTwoFiresIsDamagedOnceAndAirNever) {
    const auto grid = ColdGrid({3, 1, 1}, [](Cell cell) { return cell.x == 1; });
    grid->HitPoint = {-25.0f, 50.0f, 4.9f};
    std::mt19937 random(3);
    // Replays the first draw of a pass seeded with 3. Cell 0 spends it on the fuel, and cell 2,
    // also below 5, must not damage it again.
    const float damage = 0.4f * static_cast<float>(std::uniform_int_distribution(0, 299)(random)) / 100;
    EXPECT_FALSE(SpreadPass(*grid, 3).Run(0.4f));
    EXPECT_THAT(grid->HitPoint, ElementsAre(-25, 50 - damage, 4.9f));
    EXPECT_THAT(grid->LifeTime, ElementsAre(100, 100 - damage, 100));
}

TEST(SpreadPass, AnArrayThatIsTooShortEndsTheVisitButNotThePass) {
    const auto grid = ColdGrid({6, 1, 1}, [](Cell) { return true; });
    // Three hit points for six cells: cells 0 to 2 burn and smoke, and the visit stops when cell 2
    // reaches for cell 3. The border step still runs, as the 2 at the far end becomes 1.75.
    grid->HitPoint.assign(3, -25.0f);
    grid->Smoke[5] = 2;
    EXPECT_FALSE(SpreadPass(*grid, 1).Run(0.4f));
    EXPECT_THAT(grid->Smoke, ElementsAre(0.25f, 0.25f, 0.25f, 0, 0, 1.75f));
}

using Voxelizing = EngineTest;

void ExpectSameGridAsTheReference(const Meshes& meshes, const std::string& scene) {
    SCOPED_TRACE(scene);
    const auto grid = meshes.Voxelize(), expected = FireReference::Voxelize(meshes.vertices, meshes.triangles);
    ASSERT_EQ(grid->Lengths(), expected->Lengths());
    EXPECT_EQ(grid->MeshToNodeMapping, expected->MeshToNodeMapping);
    EXPECT_EQ(BitsOf(*grid), BitsOf(*expected));
    EXPECT_EQ(grid->Positions, expected->Positions);
    EXPECT_EQ(std::tie(grid->CellSize, grid->Mins, grid->Maxs, grid->MaxsMinsDif),
              std::tie(expected->CellSize, expected->Mins, expected->Maxs, expected->MaxsMinsDif));
}

TEST_F(Voxelizing, GivesTheSameGridAsTheReference) {
    // In the long spaces coordinates pass 100, where 0.99 times a coordinate is whole and rounding picks the cell.
    const Vector3 spaces[] = {{0, 0, 0}, {8, 4, 8}, {160, 1, 1}, {1, 1, 160}};
    for (unsigned seed = 0; seed < 8; ++seed) {
        Meshes meshes = RandomMeshes(seed, 4, 9, spaces[seed % 4]);
        // Mesh 1 keeps its vertices, which still count for the bounds, but without triangles it
        // gets no entry in the mapping.
        meshes.triangles[1].clear();
        ExpectSameGridAsTheReference(meshes, fmt::format("seed {}", seed));
    }
}

TEST_F(Voxelizing, GivesTheSameGridAsTheReferenceForThousandsOfTrianglesOfMixedSize) {
    // Where a sample's sum is a whole number in exact arithmetic, the last bit of each rounding step picks its cell.
    ExpectSameGridAsTheReference(RandomMeshes(11, 500, 6, {24, 12, 24}), "a building");
}

TEST_F(Voxelizing, HalvesRoundToEvenInTheLengthsAndInTheVertexCells) {
    // Of these extents, one step below a third makes the last coordinate 0.5 exactly: the grid is one cell high.
    const Vector3 extent(20, std::nextafter(1.0f / 3, 0.0f), 20);
    // Two vertices without triangles fix the bounds. In y the count is 2 and a cell about 2/3
    // high, so the extent over that size is 0.5, which rounds to 0.
    Meshes meshes{{{Vector3(0), extent}}, {{}}};
    const auto bounds = meshes.Voxelize();
    // Every mesh starts with the two bounding vertices and later ones stay between them, so the
    // grid keeps its size.
    meshes.vertices.resize(30, meshes.vertices[0]);
    meshes.triangles.resize(30);
    ASSERT_EQ(extent.y / bounds->CellSize.y, 0.5f);
    EXPECT_EQ(bounds->YLength, 1);

    // Corners on whole and half cells across x and z, many of them halfway between an even coordinate and the next.
    std::mt19937 random(5);
    const auto draw = [&random](int below) { return std::uniform_int_distribution(0, below - 1)(random); };
    const Cell lastHalf = 2 * (bounds->Lengths() - 1);
    int evenHalves = 0;
    for (int t = 0; t < 300; ++t) {
        std::vector<Vector3>& vertices = meshes.vertices[t % 30];
        const Cell centre(draw(lastHalf.x), 0, draw(lastHalf.z));
        for (int corner = 0; corner < 3; ++corner) {
            const Cell half = clamp(centre + Cell(draw(9) - 4, 0, draw(9) - 4), Cell(0), lastHalf);
            Vector3 vertex = Vector3(half) / 2.0f * bounds->CellSize;
            vertex.y = draw(2) * extent.y;
            for (const int axis : {0, 2}) {
                const float coordinate = vertex[axis] / bounds->CellSize[axis];
                // A remainder of 1 marks halves such as 0.5, 2.5 and 4.5, where rounding to even
                // goes down and rounding away from zero goes up. A vertex counts only if the
                // division gives back that exact half.
                evenHalves += half[axis] % 4 == 1 && coordinate == static_cast<float>(half[axis]) / 2;
            }
            meshes.triangles[t % 30].push_back(static_cast<int>(vertices.size()));
            vertices.push_back(vertex);
        }
    }
    ASSERT_GT(evenHalves, 100);
    ExpectSameGridAsTheReference(meshes, "halves");
}

TEST_F(Voxelizing, RoundingDecidesForATriangleOnTheEdgeOfACell) {
    Meshes meshes{{{{0, 0, 0}, {160, 0, 0}}}, {{}}};
    const float cellSize = meshes.Voxelize()->CellSize.x;
    for (const float x : {100.0f, 200.0f, 300.0f}) {
        const int vertex = static_cast<int>(meshes.vertices[0].size());
        meshes.vertices[0].emplace_back(x * cellSize, 0, 0);
        // Three equal corners make a triangle that is a single point. At cell 100 the weights of
        // 0.99 come to 99 in exact arithmetic, and the rounding of each sum decides between 98 and
        // 99.
        meshes.triangles[0].insert(meshes.triangles[0].end(), 3, vertex);
    }
    const auto grid = meshes.Voxelize();
    // Three points would fill three cells if rounding had no say; more than three shows that it
    // split some.
    EXPECT_GT(grid->MeshToNodeMapping[0].Value.size(), 3);
    EXPECT_EQ(grid->MeshToNodeMapping, FireReference::Voxelize(meshes.vertices, meshes.triangles)->MeshToNodeMapping);
}

TEST_F(Voxelizing, TheGridIsSizedByItsExtentAndTrianglesShrinkTowardsTheFirstCell) {
    const auto grid = Meshes{{{{1, 7, 0}, {4, 7, 2.5f}}}, {{1, 1, 1}}}.Voxelize();
    EXPECT_EQ(grid->Lengths(), Cell(6, 1, 5));
    EXPECT_EQ(grid->CellSize, Vector3(4.0f / 7, 1, 3.5f / 6));
    EXPECT_EQ(grid->Positions.back(), Vector3(3.5f, 7, 2));
    // The corner lies in cell (5, 0, 4), and 0.99 of that, cut to whole numbers, is (4, 0, 3).
    EXPECT_THAT(grid->MeshToNodeMapping[0].Value, ElementsAre(grid->IndexOf(4, 0, 3)));
}

TEST_F(Voxelizing, AVertexThatIsNotANumberIsLoggedAndCountsAsTheFirstCell) {
    const auto grid = Meshes{{{{0, 0, 0}, {3, 3, 3}, {1.2f, NAN, 1}}}, {{2, 2, 2}}}.Voxelize();
    EXPECT_THAT(TakeProblems(), ElementsAre("error: 2-5-5"));
    // One bad coordinate sends the whole vertex to cell 0, and its three uses in the triangle log
    // a single problem.
    EXPECT_THAT(grid->MeshToNodeMapping[0].Value, ElementsAre(0));
}

TEST_F(Voxelizing, BrokenTrianglesAndHugeBoundsFail) {
    const std::vector<Vector3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // With three corners, 3 is the first number out of range, and a fourth index starts a triangle
    // that is not complete. An extent of 204 comes to 408 cells on each axis, which is refused.
    // Infinite, enormous or absent extents give no usable bounds.
    const std::pair<Meshes, const char*> cases[] = {
        {{{corners}, {{0, 1, 3}}}, "lacks a vertex"},
        {{{corners}, {{0, -1, 2}}}, "lacks a vertex"},
        {{{corners}, {{0, 1, 2, 0}}}, "lacks a vertex"},
        {{{{Vector3(0), Vector3(204)}}, {{}}}, "408 x 408 x 408 cells"},
        {{{{Vector3(0), {1e30f, 0, 0}}}, {{}}}, "cannot span"},
        {{{{Vector3(0), {0, INFINITY, 0}}}, {{}}}, "cannot span"},
        {{}, "cannot span"},
    };
    for (const auto& entry : cases) EXPECT_THAT([&entry] { entry.first.Voxelize(); }, ThrowsWith(entry.second));
}

}  // namespace
