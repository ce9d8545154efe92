/*
 * Sets up a scene with a shed whose fire derived tests can watch. A test fills in a Shed and calls
 * Build, which adds the scene, boots the engine and finds the fire component; AwaitGrid then runs
 * frames until the grid is announced. Grid and HitPointAt dereference that grid, so they belong
 * after it.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "config/config_module.h"
#include "engine/world/world.h"
#include "fire/components/vek_fire_creator.h"
#include "fire/fire_module.h"
#include "fire/waiting.h"
#include "support/engine_test.h"

namespace Testing {

/// A scene with a burnable shed at (10, 0, 0): two cubes of 2 units, side by side, whose grid has 8 x 4 x 4 cells.
class ShedTest : public EngineTest {
protected:
    /// Each is JSON that is put into the scene as it stands; a list ends with a comma.
    struct Shed {
        // Replaced as a whole: a test with its own settings has to repeat the keys it wants to
        // keep.
        std::string_view settings = R"("dataPath": "PersistentDataPath", "spreadInterval": 1000000)";
        std::string_view components = "", children = "", otherObjects = "";
        std::string_view materials = R"({"type": "Material"})";
        bool hasBuiltInResources = true;
    };

    void Prepare(Engine::Application& application) override {
        Vekora::RegisterConfig(application);
        Vekora::RegisterFire(application);
    }

    void Build(const Shed& shed) {
        // The centre at height 1 puts a cube of 2 units on the ground, and x = -1 and 1 make the
        // pair span 4 units. By the voxelizer's sizing 4 units give 8 cells and 2 units give 4.
        const auto cube = [&shed](std::string_view name, int x) {
            return fmt::format(R"({{"name": "{}", "position": [{}, 1, 0], "components": [
                {{"type": "MeshFilter", "mesh": {{"type": "Mesh", "parts": [{{"size": [2, 2, 2]}}]}}}},
                {{"type": "MeshRenderer", "materials": [{}]}}]}})",
                               name, x, shed.materials);
        };
        AddScene("Yard", fmt::format(R"([{} {{"name": "Shed", "position": [10, 0, 0],
                                     "components": [{} {{"type": "VekFireCreator", {}}}], "children": [{} {}, {}]}}])",
                                     shed.otherObjects, shed.components, shed.settings, shed.children, cube("Left", -1),
                                     cube("Right", 1)));
        if (shed.hasBuiltInResources) UseShippedAssets();
        Boot();
        fire = Engine::World::FindFirst<Vekora::FireSystem::VekFireCreator>();
    }

    /// Runs frames until the grid has been announced.
    void AwaitGrid() {
        bool isCreated = false;
        Engine::Subscription waiting = fire->OnGridCreated.Subscribe(fire, [&isCreated] { isCreated = true; });
        FramesUntil([&isCreated] { return isCreated; });
        // The handler writes to a local variable, so the subscription has to end before this
        // function returns.
        waiting.End();
    }

    void FramesUntil(const std::function<bool()>& condition) {
        // A frame runs before each check. On failure ASSERT_TRUE leaves this function only, and
        // the caller carries on.
        ASSERT_TRUE(Eventually([&] { return Frames(), condition(); }));
    }

    template <class T>
    static Engine::Ref<T> On(std::string_view name) {
        return Engine::World::Find(name)->GetComponent<T>();
    }

    Vekora::FireSystem::VekGridInfo& Grid() const { return *fire->Grid(); }
    float HitPointAt(Engine::Vector3 world) const {
        return Grid().HitPoint.at(Grid().GetGridIndexOfLocalPosition(world - Engine::Vector3(10, 0, 0)));
    }

    Engine::Ref<Vekora::FireSystem::VekFireCreator> fire;
};

}  // namespace Testing
