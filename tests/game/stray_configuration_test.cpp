/*
 * Checks that a configuration of an unknown type costs one reported problem and nothing else. The
 * game still writes its own settings, and a changed switch survives a relaunch, where the same
 * single problem comes up again.
 */
#include "config/assets/switch_configs.h"
#include "config/services/vek_custom_asset_config_locator.h"
#include "game_test.h"

namespace Vekora::Brisko {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game with one more file among its configurations, of a type that no module knows.
class StrayConfiguration : public Game {
protected:
    // The constructor runs before the test's setup, so the stray entry is there when the game
    // first collects its configurations.
    StrayConfiguration() { AddResource("Data/Configuration/Stray.json", R"({"type": "NoSuchConfig"})"); }

    int SavedFiles() const {
        int count = 0;
        // Iterating throws if the folder was never created, which fails the test instead of
        // counting zero.
        for (const fs::path& file : fs::directory_iterator(DataFile("Data/Configuration"))) {
            count += file.extension() == ".cache";
        }
        return count;
    }
};

TEST_F(StrayConfiguration, CostsOneLogLineAndTheGameStillSavesItsOwn) {
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Stray.json")));
    EXPECT_EQ(SavedFiles(), 3) << "The position, the haptic switch and the counters";
    VekCustomAssetConfigLocator::Instance()->Get<VekVibrationConfig>()->IsEnabled().SetValue(false);
    Launch();
    EXPECT_FALSE(VekCustomAssetConfigLocator::Instance()->Get<VekVibrationConfig>()->IsEnabled().Value());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Stray.json")));
}

}  // namespace
}  // namespace Vekora::Brisko
