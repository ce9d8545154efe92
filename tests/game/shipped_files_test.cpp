/*
 * Boots the shipped assets in player and editor mode and fails on whatever problem the engine
 * reports. Scenes are run for a while and shut down, resources are loaded one by one, and each
 * concrete component or data asset type is placed through a generated JSON resource. Options,
 * folders and scenes have to be set before the boot that is to use them.
 */
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "app/modules.h"
#include "engine/assets/resources.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace Testing;
using testing::IsEmpty;

fs::path TrialFolder() { return ShippedAssetFolder().parent_path() / "trial_scenes"; }

// Looks at the folder itself and not below it. The set sorts the paths, since a directory iterator
// promises no order, so runs visit the scenes alike on each machine.
std::set<fs::path> ScenesIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".json") files.insert(file);
    }
    return files;
}

/// With every module, for the player or in editor mode.
class ShippedFiles : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    ShippedFiles() {
        UseShippedAssets();
        options.isEditor = GetParam();
    }
    void Prepare(Application& application) override { Vekora::Brisko::RegisterModules(application); }

    // Feeds the application 75 frames of 40 ms, three seconds in all. Quitting comes before the
    // problems are taken, so that those raised during shutdown count too.
    void RunWithoutProblems(const fs::path& scene) {
        for (int frame = 0; frame < 75; ++frame) app->Frame(std::chrono::milliseconds(40));
        Quit();
        EXPECT_THAT(TakeProblems(), IsEmpty()) << scene;
    }
};
INSTANTIATE_TEST_SUITE_P(, ShippedFiles, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Editor" : "Player"; });

TEST_P(ShippedFiles, EverySceneOfTheGameRuns) {
    const std::set<fs::path> scenes = ScenesIn(ShippedAssetFolder() / "scenes");
    // Without this check an empty folder would let the loop below pass without testing anything.
    ASSERT_THAT(scenes, testing::Not(IsEmpty()));
    for (const fs::path& scene : scenes) {
        // The levels stand on what the first scene leaves behind.
        Boot();
        // The scene that Boot opens needs no second load. Another one is loaded by its stem after
        // three frames, and gets one more frame to become active before its name is checked.
        if (scene.stem() != Scenes::Active().name) {
            Frames(3);
            Scenes::Load(scene.stem().string());
            Frames();
        }
        EXPECT_EQ(Scenes::Active().name, scene.stem());
        RunWithoutProblems(scene);
    }
}

TEST_P(ShippedFiles, EveryTrialSceneRuns) {
    options.assetFolders.push_back(TrialFolder());
    const std::set<fs::path> scenes = ScenesIn(TrialFolder());
    ASSERT_THAT(scenes, testing::Not(IsEmpty()));
    for (const fs::path& scene : scenes) {
        options.scene = scene;
        Boot();
        RunWithoutProblems(scene);
    }
}

TEST_P(ShippedFiles, EveryTemplateAndEveryOtherResourceLoads) {
    AddScene("Empty");
    Boot();
    std::string scenes;
    // The text of the scenes is joined so that the catch below can search it for a reference to a
    // template.
    for (const fs::path& scene : ScenesIn(ShippedAssetFolder() / "scenes")) scenes += Files::Read(scene);
    for (const std::string& path : Resources::List("")) {
        try {
            EXPECT_TRUE(Resources::Load(path)) << path;
        } catch (const JsonError& error) {
            // A part of a scene may refer to the other parts, and is then built only with them.
            EXPECT_THAT(error.what(), testing::HasSubstr("there is no object"));
            // A failed load is forgiven only when a scene names this very path as a template. The
            // match is on raw text, so the single space after the colon matters.
            EXPECT_NE(scenes.find(fmt::format(R"("template": "{}")", path)), std::string::npos) << error.what();
        }
    }
    EXPECT_THAT(Assets::Loaded<Template>(), testing::Not(IsEmpty()));
}

TEST_P(ShippedFiles, EveryConcreteComponentAndAssetCanBePlacedFromAFile) {
    AddScene("Empty");
    Boot();
    std::vector<const Type*> types;
    for (const Module& module : TypeRegistry::Current().Modules()) {
        for (const Type* type : module.Types()) {
            const bool isComponent = TypeFor<Component>().IsAssignableFrom(*type);
            if (type->IsAbstract() || !(isComponent || TypeFor<DataAsset>().IsAssignableFrom(*type))) continue;
            const std::string entry = Json().Set("type", type->FullName()).Dump();
            // The size before the push numbers the resource, so the first type is Placed/0 and the
            // number equals its index. A component needs an object to sit on, while a data asset
            // stands alone.
            AddResource(fmt::format("Placed/{}.json", types.size()),
                        isComponent ? fmt::format(R"({{"object": {{"components": [{}]}}}})", entry) : entry);
            types.push_back(type);
        }
    }
    ASSERT_THAT(types, testing::Not(IsEmpty()));

    Restart();
    for (int number = 0; const Type* type : types) {
        SCOPED_TRACE(type->FullName());
        Ref<DataAsset> placed;
        // The number advances even when loading throws, which keeps it in step with the type.
        EXPECT_NO_THROW(placed = Resources::Load(fmt::format("Placed/{}", number++)));
        if (!placed) continue;
        if (type->DerivesFrom(TypeFor<DataAsset>())) {
            EXPECT_EQ(&placed->GetType(), type);
        } else {
            EXPECT_THAT(placed.As<Template>()->Root().Components(),
                        testing::Contains(testing::ResultOf([](Component* each) { return &each->GetType(); }, type)));
        }
    }
}

}  // namespace
