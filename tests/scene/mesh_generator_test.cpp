/*
 * Feeds lists of points to the mesh generator and checks the boxes it builds along them.
 * Generated() subscribes before it calls Generate, keeps the data that the event brings and
 * destroys the generator, so a test is left with the mesh alone. Each box has eight vertices, four
 * for each of two faces.
 */
#include "scene/meshes/vek_mesh_generator.h"
#include "scene/scene_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora;

using Points = std::vector<Vector2>;

class MeshGenerator : public SceneTest {
protected:
    void SetUp() override { Boot(); }

    static VekMeshGeneratorMeshData Generated(const Points& points) {
        const Ref<VekMeshGenerator> generator = Spawn<VekMeshGenerator>();
        VekMeshGeneratorMeshData result;
        generator->OnMeshGenerated.Subscribe(generator, [&](const VekMeshGeneratorMeshData& data) { result = data; });
        generator->Generate(points);
        DestroyImmediately(generator);
        return result;
    }
};

TEST_F(MeshGenerator, ABoxLiesToTheLeftOfItsRunWithOneUnevenFace) {
    const auto [rightMost, mesh] = Generated({{5, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(rightMost, 5);
    ASSERT_EQ(mesh->Vertices().size(), 8);
    // The run goes from x = 5 to x = 4, so its left is towards -y and the box reaches down to
    // -0.1. The point at 3 is passed over, although it lies beyond the end.
    const Points outline{{5, 0}, {5, -0.1f}, {4, -0.1f}, {4, 0}};
    for (int i = 0; i < 4; ++i) {
        // The tolerance lets z lie anywhere from 0.95 to 1 on this face.
        EXPECT_THAT(mesh->Vertices()[i], IsNear({outline[i], 0.975f}, 0.0251f));
        EXPECT_THAT(mesh->Vertices()[i + 4], IsNear({outline[i], 0.75f}));
    }
}

TEST_F(MeshGenerator, RunsBreakWhereItsMeasureOfSlopeChanges) {
    const std::pair<Points, Points> cases[] = {
        // The points, and the two ends of each box.
        {{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {2, 0}}},
        {{{0, 1}, {1, 1}, {2, 1}}, {{0, 1}, {1, 1}, {1, 1}, {2, 1}}},
        {{{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 1}, {1, 1}, {2, 2}}},
        {{{1, 0}, {1, 0}}, {{1, 0}, {1, 0}}},
        {{{1, 0}, {0, 0}}, {{1, 0}, {1, 0}, {1, 0}, {0, 0}}},  // An undefined slope ends a run.
    };
    for (const auto& [points, expected] : cases) {
        const Ref<Mesh> mesh = Generated(points).Mesh;
        Points ends;
        for (std::size_t box = 0; box < mesh->Vertices().size(); box += 8) {
            // Vertices 0 and 3 of a box lie on the run, at its start and its end.
            ends.insert(ends.end(), {mesh->Vertices()[box], mesh->Vertices()[box + 3]});
        }
        EXPECT_EQ(ends, expected);
        // Two expected ends make one box, so 18 for each end is 36 indices, or 12 triangles, a
        // box.
        EXPECT_EQ(mesh->Triangles().size(), 18 * expected.size());
        EXPECT_EQ(mesh->Triangles().back(), 4 * expected.size() - 1);
    }
}

TEST_F(MeshGenerator, LeavesNoMeshBehindWithoutTwoPointsOrAListener) {
    EXPECT_THROW(Generated({{1, 1}}), std::out_of_range);
    Spawn<VekMeshGenerator>()->Generate(Points{{0, 0}, {1, 0}});
    EXPECT_TRUE(Assets::Loaded<Mesh>().empty());
}

}  // namespace
