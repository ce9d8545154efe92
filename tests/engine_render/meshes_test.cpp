/*
 * Checks how meshes are built from JSON parts, how meshes, materials and point lights keep their
 * rules when changed or combined, and how a camera maps between world and screen. The mesh file
 * tests write a resource, restart the engine, load it and measure the result. The scene data tests
 * begin with a running engine, while the camera test adds its scene first and boots afterwards.
 */
#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;

class MeshFiles : public EngineTest {
protected:
    /// The mesh "Thing" of a new run.
    Ref<Mesh> Load(const std::string& parts) {
        // Doubled braces come out as single ones, so only the {} in the list takes the parts,
        // which are JSON objects separated by commas. The file has to be in place before the load.
        AddResource("Thing.json", fmt::format(R"({{"type": "Mesh", "parts": [{}]}})", parts));
        Restart();
        return Resources::Load<Mesh>("Thing");
    }
};

/// Positive only when the surface is closed around its inside and faces outward.
float Volume(const Mesh& mesh) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin. The
        // shift makes no difference to a closed surface, but without it a missing face whose plane
        // passes through the origin would go unnoticed.
        const auto corner = [&](std::size_t k) { return mesh.Vertices()[mesh.Triangles()[i + k]] + Vector3(1, 2, 3); };
        sum += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST_F(MeshFiles, EveryShapeIsClosedAndFacesOutward) {
    // Sizes are full extents, so 2 gives a radius of 1. The bevelled cube is an inner cube of 1,
    // six slabs of 0.5, twelve edges of 0.125 and eight corners of 0.0208, together 5.667. Tapered
    // to a point, a box keeps a third: 2 * 2 * 3 / 3 = 4. The capsule is a sphere of 4 / 3 Pi and
    // a cylinder of height 1.
    const std::pair<const char*, float> cases[] = {
        {R"("size": [1, 2, 3])", 6},
        {R"("size": [-1, 2, 3], "rotation": [10, 20, 30])", 6},
        {R"("size": [2, 2, 2], "bevel": 0.5)", 5.667f},
        {R"("size": [2, 3, 2], "taper": [0, 0])", 4},
        {R"("shape": "Wedge", "size": [1, 2, 3])", 3},
        {R"("shape": "Prism", "size": [1, 2, 3])", 3},
        {R"("shape": "Sphere", "size": [2, 2, 2], "sides": 64, "smooth": true)", 4 * Pi / 3},
        {R"("shape": "Capsule", "size": [2, 3, 2], "sides": 64)", 7 * Pi / 3},
        {R"("shape": "Cylinder", "size": [2, 3, 2], "sides": 64, "topRadius": 0.5)", 1.75f * Pi},
        {R"("shape": "Cone", "size": [2, 3, 2], "sides": 64)", Pi},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        const Ref<Mesh> mesh = Load(fmt::format("{{{}}}", part));
        EXPECT_NEAR(Volume(*mesh), volume, 0.03f);

        // Copied first, because recalculating overwrites the normals. The limit of 0.95 allows
        // about 18 degrees between the two.
        const std::vector<Vector3> authored = mesh->Normals();
        mesh->RecalculateNormals();
        for (std::size_t i = 0; i < authored.size(); ++i) ASSERT_GT(dot(authored[i], mesh->Normals()[i]), 0.95f);
    }
}

TEST_F(MeshFiles, PartsRepeatNestAndKeepTheirSlotsAndBones) {
    AddResource("Post.json", R"({"type": "Mesh", "parts": [{"color": "#FFFF00", "material": 1}]})");
    const Ref<Mesh> mesh = Load(R"({"shape": "Quad"},
        {"mesh": "Post", "size": [1, 4, 1], "color": "#00FFFF", "repeat": 3, "step": [0, 0, 5], "material": 1, "bone": 2})");

    // The slot of a nested part adds to that of the part holding it, 1 + 1 = 2, so slot 1 is empty
    // but still counts.
    ASSERT_EQ(mesh->SubMeshCount(), 3U);
    EXPECT_EQ(mesh->SubMesh(0).size(), 6U);
    // A box has six faces of two triangles, which makes 36 indices for each of the three copies.
    EXPECT_EQ(mesh->SubMesh(2).size(), 3 * 36U);
    EXPECT_THAT(mesh->GetBounds().max, IsNear({0.5f, 2, 10.5f}));
    // Colours multiply by channel, so yellow under cyan leaves green. Below, -1 marks a vertex
    // without a bone.
    EXPECT_EQ(mesh->Colors().back(), (Color{0, 1, 0}));
    EXPECT_EQ(mesh->Bones().front(), -1);
    EXPECT_EQ(mesh->Bones().back(), 2);
}

TEST_F(MeshFiles, APartThatMakesNoSenseIsAnErrorThatNamesIt) {
    for (const char* part : {R"("shape": "Cone", "sides": 2)", R"("repeat": 0)", R"("repeat": 2000000000)",
                             R"("material": -1)", R"("mesh": "Thing")", R"("shape": "Mesh")",
                             R"("shape": "Triangles", "vertices": [[0, 0, 0]], "triangles": [0, 0, 1])"}) {
        // A valid empty part comes first, so the message has to carry the index of the bad one.
        EXPECT_THAT([&] { Load(fmt::format("{{}}, {{{}}}", part)); }, ThrowsWith("parts[1]")) << part;
    }
}

using SceneData = BootedTest;

TEST_F(SceneData, NoTriangleOfAMeshIsEverWithoutItsVertices) {
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    EXPECT_ANY_THROW(mesh->SetTriangles({0, 1, 3}));
    EXPECT_ANY_THROW(mesh->SetColors({Color()}));
    mesh->SetTriangles({0, 1, 2});
    mesh->SetVertices({{0, 0, 0}});
    // One vertex cannot serve the indices 0 to 2, so shrinking the vertices drops the triangles.
    EXPECT_TRUE(mesh->Triangles().empty());
}

TEST_F(SceneData, ARendererCopiesAMaterialOnceAndTakesTheCopyWithIt) {
    const Ref<Material> shared = CreateAsset<Material>();
    shared->SetMainColor({1, 0, 0});
    const Ref<MeshRenderer> renderer = Spawn<MeshRenderer>();
    renderer->SetMaterials({shared});

    const Ref<Material> own = renderer->OwnMaterial();
    own->SetRenderQueue(3002);
    // Asking again returns the same copy, so changes made through it are kept.
    EXPECT_EQ(renderer->OwnMaterials().front(), own);
    EXPECT_EQ(own->MainColor(), shared->MainColor());
    EXPECT_EQ(shared->RenderQueue(), RenderQueues::Opaque);

    DestroyImmediately(renderer->GetSceneObject());
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

TEST_F(SceneData, ACrowdOfLightsBecomesOneAndThoseOutOfReachCountForNothing) {
    std::vector<PointLight> lights(150, {.position = {0, 1, 0}, .intensity = 0.5f, .range = 4});
    lights.push_back({.position = {50, 0, 0}, .intensity = 100, .range = 4});
    std::array<PointLight, 4> chosen;
    // The intensities add up to 75, but the merged light has to stay within 2. The bright one is
    // 49 from the box with a range of 4, so it takes no slot.
    ASSERT_EQ(ChooseLights(lights, {Vector3(-1), Vector3(1)}, chosen), 1U);
    EXPECT_THAT(chosen[0].intensity, testing::AllOf(testing::Gt(1), testing::Le(2)));
}

using Cameras = EngineTest;

TEST_F(Cameras, TheMainOneProjectsBothWaysAndKeepsItsWidthOnATallScreen) {
    AddScene("Two", R"([{"components": [{"type": "Camera"}]},
        {"name": "Eye", "tag": "MainCamera", "position": [0, 1, 0], "rotation": [0, 90, 0],
         "components": [{"type": "Camera", "fieldOfView": 90, "narrowestAspect": 0.5625}]}])");
    Boot();
    const Ref<Camera> camera = Camera::Main();
    ASSERT_EQ(camera->Name(), "Eye");

    // The camera at height 1 looks along x, so this point is 16 ahead, 16 up and 9 to the right.
    // At 90 degrees the view reaches 16 up at that depth and 16 * 0.5625 = 9 sideways, which is
    // the top right corner.
    const Vector3 topRight(16, 17, -9);
    EXPECT_THAT(camera->WorldToScreenPoint(topRight), IsNear({540, 960, 16}, 0.01f));
    EXPECT_THAT(camera->ScreenPointToRay({540, 960}).direction, IsNear(normalize(topRight - WorldUp)));
    EXPECT_LT(camera->WorldToScreenPoint({-1, 0, 0}).z, 0);

    Screen::SetSize({540, 1260});
    // The screen is now narrower than 0.5625, so the 9 units still fill half the width at 30
    // pixels each, and the height becomes 630 + 16 * 30 = 1110.
    EXPECT_THAT(camera->WorldToScreenPoint(topRight), IsNear({540, 1110, 16}, 0.01f));
}

}  // namespace
