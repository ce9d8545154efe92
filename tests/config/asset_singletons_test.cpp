/*
 * Tests where asset singletons get their instance. `Rules` looks among the loaded assets and
 * `Prices` in the resources, and each makes one when it finds none. Both resource files ask for
 * automatic initialisation, which takes effect when they are loaded.
 */
#include "config/assets/vek_custom_asset_singleton_base.h"
#include "config_test.h"

namespace Testing {
namespace {

struct Rules : Vekora::VekLoadedCustomAssetSingletonBase<Rules> {};
struct Prices : Vekora::VekResourcesCustomAssetSingletonBase<Prices> {};

struct AssetSingletons : ConfigTest {
    void Prepare(Engine::Application& application) override { application.AddModule("Tests").Add<Rules, Prices>(); }
    void SetUp() override {
        AddResource("Eager.json", R"({"type": "Rules", "isAutoInitialized": true})");
        AddResource("Shop/Prices.json", R"({"type": "Prices", "isAutoInitialized": true})");
        Boot();
    }
};

TEST_F(AssetSingletons, TheFirstLoadedAssetIsTakenAsItIs) {
    const auto first = Engine::CreateAsset<Rules>();
    Engine::CreateAsset<Rules>();
    EXPECT_EQ(Rules::Instance(), first);
    // Being found does not initialise an asset; being made by the lookup does, as the next test
    // shows.
    EXPECT_FALSE(first->IsInitialized());
}

TEST_F(AssetSingletons, WithoutAnAssetOneIsMadeAndInitialised) {
    Prices::SetInstanceLookupPath("Nowhere");
    EXPECT_TRUE(Prices::Instance()->IsInitialized());
    EXPECT_TRUE(Rules::Instance()->IsInitialized());
    EXPECT_THAT(Engine::Assets::Loaded<Rules>(), testing::ElementsAre(Rules::Instance()));
}

TEST_F(AssetSingletons, AnAutoInitialisedAssetFixesTheInstanceForGood) {
    // Loading the asset makes it the instance. Once it is destroyed, the lookup must neither
    // search again nor make another.
    Engine::DestroyImmediately(Engine::Resources::Load("Eager"));
    EXPECT_FALSE(Rules::Instance());
}

TEST_F(AssetSingletons, TheResourceLookupMayLoadAnAutoInitialisedAsset) {
    EXPECT_EQ(Prices::Instance()->Name(), "Prices");
    EXPECT_FALSE(Prices::Instance()->IsInitialized());
}

}  // namespace
}  // namespace Testing
