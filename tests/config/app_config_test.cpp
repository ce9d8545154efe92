/*
 * Tests how config records are kept in the preferences across pauses and restarts. The start scene
 * holds the loader and a `Preset`, which receives the record and supplies its defaults; pausing
 * stores the record and a restart reads it back. `Look` joins only on request, to show that a
 * second class gets a key of its own.
 */
#include "config/app_config/vek_app_config_loader.h"
#include "config/prefs/vek_prefs.h"
#include "config_test.h"
#include "engine/world/world.h"

namespace Testing {
namespace {

using namespace Vekora;

struct Sound : VekAppConfigBaseOf<Sound> {
    static void Describe(Engine::TypeOf<Sound>& type) {
        type.Base<VekAppConfigBaseOf>().Field("Volume", &Sound::Volume, Engine::Mark::Public);
    }
    int Volume = 0;
};

struct Look : VekAppConfigBaseOf<Look> {};

struct Preset : Engine::Behaviour, virtual IVekConfigLoader {
    std::shared_ptr<VekAppConfigBase> Config() const override { return config; }
    void SetConfig(std::shared_ptr<VekAppConfigBase> value) override { config = std::move(value); }
    void LoadDefaults() override {
        // The cast gives null for a `Look` or for no record, and then there is nothing to fill in.
        if (auto* sound = dynamic_cast<Sound*>(config.get())) sound->Volume = 5;
    }
    std::shared_ptr<VekAppConfigBase> config;
};

struct AppConfigs : ConfigTest {
    void Prepare(Engine::Application& application) override {
        ConfigTest::Prepare(application);
        Engine::Module& module = application.AddModule("Tests").Add<Preset, Sound>();
        // Read while the application is being prepared, so a change takes effect with the next
        // restart.
        if (hasSecondClass) module.Add<Look>();
    }
    void SetUp() override {
        AddScene("Start", R"([{"components": [{"type": "VekAppConfigLoader"}, {"type": "Preset"}]}])");
        Boot();
    }
    void PauseAndRestart() {
        app->SetPaused(true);
        Restart();
    }

    bool hasSecondClass = false;
};

TEST_F(AppConfigs, DefaultsComeOnceAndAPauseStoresTheRecord) {
    EXPECT_EQ(Sound::Instance()->Volume, 5);
    app->SetPaused(true);
    Sound::Instance()->Volume = 8;
    app->SetPaused(false);
    // Still 5: the change to 8 came after the pause had stored the record, and resuming stores
    // nothing.
    EXPECT_EQ(VekPrefs::GetString("AppConfig"), R"({"Volume":5})");

    PauseAndRestart();
    // The stored value wins; defaults applied again would give 5.
    EXPECT_EQ(Sound::Instance()->Volume, 8);
    EXPECT_EQ(Engine::World::FindFirst<Preset>()->config, Sound::Instance());
}

TEST_F(AppConfigs, ASecondClassNeitherLosesNorOverwritesWhatTheFirstHasStored) {
    Sound::Instance()->Volume = 8;
    hasSecondClass = true;
    PauseAndRestart();
    EXPECT_EQ(Sound::Instance()->Volume, 8);

    Sound::Instance()->Volume = 9;
    PauseAndRestart();
    EXPECT_EQ(Sound::Instance()->Volume, 9);
    // `Look` has no fields, hence the empty object.
    EXPECT_EQ(VekPrefs::GetString("AppConfig.Testing.Look"), "{}");
}

}  // namespace
}  // namespace Testing
