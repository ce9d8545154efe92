/*
 * Runs VekFireCreator in a small scene and follows a fire from the building of its grid until it
 * is put out. Build makes the scene, and once AwaitGrid returns the tests read or change the
 * grid's cells and look at the particles, sound, materials and colliders that follow from them.
 * The grid is also kept in Yard.json in the data folder, so what one run writes shapes the run
 * after a Restart.
 */
#include <filesystem>

#include "engine/audio/sound_source.h"
#include "engine/effects/particle_system.h"
#include "engine/json/serializer.h"
#include "engine/physics/collider.h"
#include "engine/storage/files.h"
#include "fire/files/vek_grid_info_json.h"
#include "fire/samples.h"
#include "fire/shed_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora::FireSystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view StartPoint =
    R"({"position": [-3, 1, 0], "components": [{"type": "VekNearestColliderFireStartPositionSetter"}]},)";

class FireCreator : public ShedTest {
protected:
    std::filesystem::path GridFile() const { return DataFile("Data/GridInfos/Yard.json"); }
    static int Particles(std::string_view name) { return On<ParticleSystem>(name)->ParticleCount(); }
    static float BurnAmount(std::string_view name) {
        return On<MeshRenderer>(name)->SharedMaterial()->GetFloat("_BurnAmount");
    }
};

TEST_F(FireCreator, TheFirstRunBuildsAndWritesTheGridAndTheSecondReadsIt) {
    Build({.children = StartPoint});
    Seconds(0.9);
    fire->StartFireAtWorldPosition({}, 1);
    EXPECT_EQ(fire->GetDamage({}), 0);
    EXPECT_FALSE(On<Collider>("Left"));

    AwaitGrid();
    EXPECT_TRUE(On<MeshCollider>("Left"));
    EXPECT_EQ(Grid().Lengths(), Cell(8, 4, 4));
    EXPECT_EQ(Grid().Mins, Vector3(-2, 0, -1));
    EXPECT_EQ(Grid().ReferencePoint, Vector3(10, 0, 0));
    // The start point lies at x = 10 - 3 = 7, outside the grid, which begins at 10 - 2 = 8, so the
    // fire starts at the nearest edge.
    EXPECT_EQ(HitPointAt({8, 1, 0}), -25);
    EXPECT_TRUE(Grid().IsFireStarted);

    const auto written = ReadJsonGridInfoByFileName("Yard");
    // The file keeps the untouched grid, with full hit points and no position, although the one in
    // use is burning at x = 10.
    EXPECT_THAT(written->HitPoint, testing::Each(50));
    EXPECT_EQ(written->ReferencePoint, Vector3());
    // The 42 can only come from the file, which proves that the grid was read and not built again.
    // The emptied set has to be filled anew from FlammableIndexes.
    written->LifeTime[0] = 42;
    written->FlammableIndexesHashSet.clear();
    Files::Replace(GridFile(), JsonSerializer::Serialize(*written));

    Restart();
    fire = World::FindFirst<VekFireCreator>();
    Seconds(1.02);
    ASSERT_TRUE(fire->Grid());
    EXPECT_EQ(Grid().LifeTime[0], 42);
    EXPECT_EQ(Grid().PivotPoint, Vector3(10, 0, 0));
    EXPECT_EQ(Grid().FlammableIndexesHashSet.size(), Grid().FlammableIndexes.size());
    EXPECT_EQ(HitPointAt({8, 1, 0}), -25);
}

TEST_F(FireCreator, AFireSpreadsCharsSmokesAndIsPutOut) {
    Build({.settings = R"("dataPath": "Default", "spreadInterval": 10, "fireSpreadPower": 3)", .children = StartPoint});
    AwaitGrid();
    const Ref<SoundSource> sound = On<SoundSource>("FireAudio");
    EXPECT_TRUE(sound->IsPlaying());

    // The start point is on Left's side, so Right burns only if the fire spreads across.
    FramesUntil([] { return BurnAmount("Right") == 1 && Particles("SmokeEffect") > 0; });
    EXPECT_GT(Particles("FireEffect"), 0);
    EXPECT_LT(HitPointAt({11.3f, 1, 0}), 0);
    EXPECT_FALSE(fire->IsFireExtinguished());

    fire->StopFire();
    FramesUntil([&] { return fire->IsFireExtinguished() && !sound->IsPlaying() && Particles("FireEffect") == 0; });
}

TEST_F(FireCreator, ByDefaultTheGridIsABuiltInResourceAndItsStateSetsDamageAndSound) {
    const auto grid = FireSamples::ColdGrid({300, 1, 1}, [](Cell) { return true; });
    grid->MeshToNodeMapping.push_back({7, {0}});
    Build({.settings = R"("spreadInterval": 1000000)"});
    AddResource("Data/GridInfos/Yard.json", JsonSerializer::Serialize(*grid));
    Restart();
    fire = World::FindFirst<VekFireCreator>();
    AwaitGrid();
    const Ref<SoundSource> sound = On<SoundSource>("FireAudio");

    fire->StartFireAtWorldPosition({10, 0, 0}, 0);
    EXPECT_EQ(fire->GetDamage({10, 1, 0}), 20);
    EXPECT_EQ(fire->GetDamage({10, 5, 0}), 0);

    struct Case {
        int flames;
        float volume, pitch;
    };
    // The values fit 0.5 + 0.002 per flame for the volume, capped at 1, and 0.9 + 0.002 per flame
    // for the pitch, capped at 1.2: 150 flames give 0.8 and 1.2. The sound sits in the middle of
    // the burning cells, for 150 of them at (150 - 1) / 2 = 74.5 from the first.
    for (const auto& [flames, volume, pitch] : {Case{1, 0.502f, 0.902f}, {150, 0.8f, 1.2f}, {300, 1, 1.2f}}) {
        std::fill_n(Grid().HitPoint.begin(), flames, 0.0f);
        Seconds(1);
        EXPECT_FLOAT_EQ(sound->Volume(), volume);
        EXPECT_FLOAT_EQ(sound->Pitch(), pitch);
        EXPECT_THAT(sound->GetTransform().Position(), IsNear({10 + static_cast<float>(flames - 1) / 2, 0, 0}));
    }
    EXPECT_FALSE(sound->IsPlaying()) << "no start point lit this fire";
}

TEST_F(FireCreator, PointsOfAScaledAndTiltedObjectLandInItsOwnCells) {
    Build({});
    fire->GetTransform().SetLocalScale(Vector3(2));
    fire->GetTransform().SetEulerAngles({0, 0, 90});
    AwaitGrid();
    EXPECT_THAT(Grid().Maxs, IsNear({0, 4, 2}));
    // The point is (-3, 3, 1) away from the fire. Undoing the quarter turn gives (3, 3, 1) and
    // undoing the scale (1.5, 1.5, 0.5), so both have to be reversed to find the cell.
    fire->StartFireAtWorldPosition({7, 3, 1}, 0);
    EXPECT_EQ(HitPointAt({7, 3, 1}), -25);
}

TEST_F(FireCreator, OpaqueMaterialsShareOneBurnMaterialWithTheLookOfTheLast) {
    Build({.materials = R"({"type": "Material", "colors": {"_Color": "#FF0000"}},
                           {"type": "Material", "floats": {"_Mode": 2}},
                           {"type": "Material", "colors": {"_Color": "#0000FF"}, "textureScales": {"_MainTex": [2, 3]}},
                           {"type": "Material", "shading": "Unlit"})"});
    AwaitGrid();
    const std::vector<Ref<Material>>& materials = On<MeshRenderer>("Left")->SharedMaterials();
    // Materials 0 and 2 are merged into one, and the blue and the texture scale of the later one
    // win. The one with _Mode 2 and the unlit one keep their shading, and Right has a material
    // apart from Left's.
    EXPECT_EQ(materials[0], materials[2]);
    EXPECT_NE(materials[0], On<MeshRenderer>("Right")->SharedMaterial());
    EXPECT_EQ(materials[0]->GetShading(), Shading::Burn);
    EXPECT_EQ(materials[0]->MainColor(), (Color{0, 0, 1}));
    EXPECT_EQ(materials[0]->GetTextureScale("_MainTex"), Vector2(2, 3));
    EXPECT_EQ(materials[1]->GetShading(), Shading::Lit);
    EXPECT_EQ(materials[3]->GetShading(), Shading::Unlit);
}

TEST_F(FireCreator, AVentShowsOnceOutsideAndWithinAndThickSmokeOnlyWithin) {
    // The built-in effects thin their smoke out at random.
    AddResource("FireSystem/Prefabs/FireEffect.json", R"({"object": {"name": "FireEffect",
        "components": [{"type": "ParticleSystem"}],
        "children": [{"name": "Haze", "components": [{"type": "ParticleSystem"}]}]}})");
    AddResource("FireSystem/Prefabs/SmokeEffect.json",
                R"({"object": {"name": "SmokeEffect", "components": [{"type": "ParticleSystem"}]}})");
    Build({});
    AwaitGrid();
    EXPECT_EQ(On<ParticleSystem>("FireEffect")->Lights().maxCount, 150);
    // Cell 0 is a vent, giving one particle outside and one within, and its flag is cleared so
    // that it shows once. Cell 1 with 1.5 adds the second Haze particle, while exactly 1 in cell 2
    // is not thick enough.
    Grid().BorderEmit[0] = true;
    Grid().Smoke[1] = 1.5f;
    Grid().Smoke[2] = 1;
    Seconds(1);
    EXPECT_EQ(Particles("SmokeEffect"), 1);
    EXPECT_EQ(Particles("Haze"), 2);
    EXPECT_FALSE(Grid().BorderEmit[0]);
}

TEST_F(FireCreator, AfterDeactivationTheFireSpreadsUnseenAndDestructionTakesTheFlames) {
    Build({.settings = R"("dataPath": "Default", "spreadInterval": 10, "fireSpreadPower": 3)"});
    AwaitGrid();
    fire->SetEnabled(false);
    // Started while the component is disabled, the fire still spreads from cell to cell, and
    // enabling it later does not bring the flames into view.
    fire->StartFireAtWorldPosition({8, 1, 0}, 1);
    FramesUntil([this] { return HitPointAt({11.3f, 1, 0}) < 0; });
    fire->SetEnabled(true);
    Seconds(1);
    EXPECT_EQ(Particles("FireEffect"), 0);

    Destroy(fire);
    Frames(2);
    EXPECT_FALSE(World::Find("FireEffect"));
    EXPECT_TRUE(World::Find("SmokeEffect"));
}

TEST_F(FireCreator, ABuildThatEndsAfterItsComponentIsGoneIsDropped) {
    Build({});
    FramesUntil([] { return bool(World::Find("FireEffect")); });
    // Whether the build is finished by now depends on timing, so both outcomes are allowed: the
    // file exists exactly if the grid had been delivered.
    const bool wasDelivered = fire->Grid() != nullptr;
    DestroyImmediately(fire);
    Frames(5);
    EXPECT_EQ(std::filesystem::exists(GridFile()), wasDelivered);
}

TEST_F(FireCreator, WithoutTheBuiltInEffectsItSaysSoAndBurnsAllTheSame) {
    Build({.children = StartPoint, .hasBuiltInResources = false});
    AwaitGrid();
    Seconds(1);
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Could not found fire effect prefab "));
    EXPECT_GT(fire->GetDamage({8, 1, 0}), 0);
}

TEST_F(FireCreator, EachFailureOfTheSetUpIsLoggedAndLeavesNoGrid) {
    Build({});
    // The file cases come last because files outlast a Restart, while changes to the scene do not.
    // The final one has to remove the file before a directory can take its name.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[] { On<MeshRenderer>("Left")->SetMaterials({}), World::Find("Right")->SetActive(false); },
         "error: Fire creator can't find meshRenderers for grid extraction."},
        {[] { World::Find("Left")->GetTransform().SetLocalScale(Vector3(500)); }, "error: A fire grid cannot have"},
        {[this] { Files::Replace(GridFile(), "{}"); }, "Yard.json: a grid cannot have 0 x 0 x 0 cells"},
        {[this] { std::filesystem::remove(GridFile()), std::filesystem::create_directory(GridFile()); }, "Yard.json"},
    };
    for (const auto& [spoil, problem] : failures) {
        Restart();
        spoil();
        Texts problems;
        FramesUntil([&] { return !(problems = TakeProblems()).empty(); });
        EXPECT_THAT(problems, ElementsAre(HasSubstr(problem)));
        EXPECT_FALSE(World::FindFirst<VekFireCreator>()->Grid());
    }
}

}  // namespace
