/*
 * Runs scene loaders and their invokers inside a booted application and records each load as a
 * scene name with its mode. BootWith puts the components under test into the first scene, as JSON,
 * and starts listening once the application is up. LoadsWithin then advances the frames and hands
 * over what was recorded, so a test can state in which frame a load happens.
 */
#include "core/core_module.h"
#include "core/scene_loading/vek_invokers.h"
#include "engine/world/world.h"
#include "support/engine_test.h"

namespace Vekora::SceneLoading {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneLoaders : public EngineTest {
protected:
    void Prepare(Application& application) override { RegisterCore(application); }

    void BootWith(const std::string& components) {
        // The order of adding gives Splash the build index 0 and Menu the index 1 that the tests
        // load.
        AddScene("Splash", R"([{"name": "Viewer"}, {"name": "Loader", "components": [)" + components + "]}]");
        AddScene("Menu");
        Boot();
        Scenes::Loaded().Subscribe(Detached, [this](const Scene& scene, LoadMode mode) {
            loads.push_back(scene.name + ' ' + EnumName(mode));
        });
    }

    Texts LoadsWithin(int frames) {
        Frames(frames);
        // Emptying the list here makes each call report only the loads since the one before.
        return std::exchange(loads, {});
    }

    Texts loads;
};

TEST_F(SceneLoaders, OnlyTheLoadWithoutArgumentsUsesTheStoredMode) {
    BootWith(R"({"type": "VekSceneLoaderByIndex", "sceneBuildIndex": 1, "mode": "Additive"},
                {"type": "VekNonObservedAsyncSceneLoaderByName", "sceneName": "Menu", "mode": "Additive"})");
    World::FindFirst<IVekSceneLoaderByName>()->Load();
    EXPECT_THAT(LoadsWithin(1), IsEmpty());
    // The asynchronous load shows up in the second frame, not the first.
    EXPECT_THAT(LoadsWithin(1), ElementsAre("Menu Additive"));
    World::FindFirst<IVekSceneLoaderByIndex>()->Load();
    // An index passed by the caller brings the default mode with it, so this load is Single
    // although the component stores Additive.
    World::FindFirst<IVekSceneLoaderByIndex>()->Load(1);
    EXPECT_THAT(LoadsWithin(1), ElementsAre("Menu Additive", "Menu Single"));
}

TEST_F(SceneLoaders, TheInvokerWaitsTwoSecondsOfGameTime) {
    BootWith(R"({"type": "VekSceneLoaderByName", "sceneName": "Menu"},
                {"type": "VekSceneInvokerAfterSeconds", "sceneLoader": "#"})");
    // While game time stands still, no number of frames brings the load nearer: the full delay is
    // still to come afterwards.
    Time::SetScale(0);
    EXPECT_THAT(LoadsWithin(300), IsEmpty());
    Time::SetScale(1);
    EXPECT_THAT(LoadsWithin(200), IsEmpty());
    EXPECT_THAT(LoadsWithin(1), ElementsAre("Menu Single"));
}

TEST_F(SceneLoaders, WithoutADelayEachSwitchLoadsInsideItsHook) {
    BootWith(R"({"type": "VekSceneLoaderByName", "sceneName": "Menu", "mode": "Additive"},
                {"type": "VekSceneInvokerAfterSeconds", "sceneLoader": "#", "seconds": 0, "initializeOnCreated": true})");
    // Two hooks each cause a load, one frame apart. Additive loading leaves the first scene and
    // its invoker in place for the second.
    EXPECT_THAT(LoadsWithin(1), ElementsAre("Menu Additive"));
    EXPECT_THAT(LoadsWithin(1), ElementsAre("Menu Additive"));
    EXPECT_THAT(LoadsWithin(5), IsEmpty());
}

TEST_F(SceneLoaders, TheLogViewerGoesTogetherWithItsInvoker) {
    BootWith(R"({"type": "VekLogViewerInvoker", "reporter": "#Viewer"})");
    EXPECT_TRUE(World::Find("Viewer"));
    Frames();
    // After the frames have run, the invoker's own object must be gone as well as the viewer it
    // refers to.
    EXPECT_FALSE(World::Find("Viewer") || World::Find("Loader"));
}

}  // namespace
}  // namespace Vekora::SceneLoading
