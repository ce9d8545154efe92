#pragma once

#include <string>

#include "config/config_module.h"
#include "core/messages/vek_message_bus.h"
#include "engine/assets/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/world/world.h"
#include "levels/dax_level_events.h"
#include "levels/levels_module.h"
#include "support/engine_test.h"
#include "ui/ui_module.h"

namespace Vekora::Level {

using Events::DaxLevelEvents;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;
using Testing::Texts;

class LevelsTest : public Testing::EngineTest {
protected:
    /// The loader asks in the first frame, and the load takes two more.
    static constexpr int BootFrames = 3;

    void Prepare(Engine::Application& application) override {
        RegisterConfig(application);
        RegisterUi(application);
        RegisterLevels(application);
    }

    /// The first scene, with the persistent services. `loaderFields` begins with a comma.
    void AddBootScene(const std::string& loaderFields = "") {
        AddScene("Boot", R"([{"components": [{"type": "DaxLevelLoadService")" + loaderFields + R"(},
                                             {"type": "DaxLevelEndEventsListener"}]},
                             {"components": [{"type": "DaxAutoSaveService"}]},
                             {"components": [{"type": "DaxLevelAnalyticsService"}]}])");
    }

    /// Boots into a scene of these objects alone, and runs no frame.
    void Stage(std::string_view objects) {
        AddScene("Stage", objects);
        Boot();
    }

    template <class T>
    static Engine::Ref<T> The() {
        return Engine::World::FindFirst<T>(Engine::Search::IncludeInactive);
    }
    static std::string SceneName() { return Engine::Scenes::Active().name; }
    static std::string Stored(std::string_view key) { return Engine::StoredSettings::GetString(key); }
};

}  // namespace Vekora::Level
