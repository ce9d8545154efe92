/*
 * Tests the popup manager: when it makes a popup or returns an existing one, what each way of
 * removing takes away, how it changes parents, and how a popup follows its source. The fixture
 * writes prefabs and two scenes, boots, and keeps the manager and two source objects. Tests ask
 * the manager for popups and then count those left in the world after a frame.
 */
#include "engine/assets/scenes.h"
#include "engine/input/input.h"
#include "engine/maths/random.h"
#include "support/engine_test.h"
#include "ui/popups/vek_popup_manager.h"
#include "ui/popups/vek_popup_source_follower.h"
#include "ui/ui_module.h"

namespace Vekora::UI {
namespace {

using namespace Engine;
using namespace Testing;

class Hint : public VekPopupBase {};
class Price : public VekPopupBase {};
// Neither registered in `Prepare` nor given a prefab, so asking for it must throw.
class Unheard : public VekPopupBase {};

class Popups : public EngineTest {
protected:
    void Prepare(Application& application) override {
        RegisterUi(application);
        application.AddModule("Test").Add<Hint, Price>();
    }

    void SetUp() override {
        AddResource("Prefabs/Presentation/View/Popup/Bare.json", R"({"object": {}})");
        AddResource("Prefabs/Presentation/View/Popup/Hint.json", R"({"object": {"components": [{"type": "Hint"},
            {"type": "RectTransform", "size": [300, 200]}, {"type": "VekPopupSourceFollower", "screenOffset": [4, 0, 0]}]}})");
        // This prefab is inactive, which is why the count below has to include inactive objects.
        AddResource("Prefabs/Presentation/View/Popup/Price.json",
                    R"({"object": {"active": false, "components": [{"type": "Price"}]}})");
        AddScene("Stage", R"([{"name": "A"}, {"name": "B"},
            {"tag": "MainCamera", "position": [1, 3, -10], "components": [{"type": "Camera"}]},
            {"name": "Hud", "components": [{"type": "Canvas"}], "children": [{"components": [{"type": "VekPopupManager"}]}]}])");
        AddScene("Empty");
        Boot();
        manager = VekPopupManager::Instance();
        a = World::Find("A");
        b = World::Find("B");
    }

    std::size_t CountNextFrame() {
        // The frame lets removals asked for earlier take effect before the popups are counted.
        Frames();
        return World::FindAll<IVekPopup>(Search::IncludeInactive).size();
    }

    Ref<IVekPopupManager> manager;
    Ref<SceneObject> a, b;
};

TEST_F(Popups, APopupIsMadeOnlyWhenNoneOfItsTypeMatches) {
    const Ref<Transform> shelf = b->GetTransform();
    const Ref<Hint> ofA = manager->GetOrAdd<Hint>(a), ofB = manager->GetOrAdd<Hint>(b);
    // The shelf is the transform of B, yet it counts as a different source from B itself, so this
    // makes a third popup.
    const Ref<Hint> shelved = manager->GetOrAdd<Hint>(shelf);
    EXPECT_EQ(manager->GetOrAdd<Hint>(b), ofB);
    // Without a source, and asked for by the base type, the manager returns the first popup made.
    EXPECT_EQ(manager->GetOrAdd<VekPopupBase>(), ofA);
    // Given two arguments, the manager returns the popup whose source is the second one.
    EXPECT_EQ(manager->GetOrAdd<Hint>(World::Find("Hud"), shelf), shelved);
    EXPECT_EQ(manager->GetOrAdd(ofB), ofB);
    EXPECT_EQ(manager->GetOrAdd(ofB, shelf), shelved);
    EXPECT_THAT([this] { manager->GetOrAdd<Unheard>(); },
                ThrowsWith("Couldn't find pop-up with '" + TypeFor<Unheard>().FullName() + "' id"));
    // Three popups in all: the repeated requests made none, and the one that threw left nothing
    // behind.
    EXPECT_EQ(CountNextFrame(), 3U);
    EXPECT_THAT(ofA->Key(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    Ref<SceneObject> object;
    EXPECT_TRUE(ofB->Source()->TryGetValue(object) && object == b);
    // The source holds a transform, so reading it as a scene object fails. `object` still held B
    // from the line before, so this also checks that a failed read clears it.
    EXPECT_FALSE(shelved->Source()->TryGetValue(object) || object);
}

TEST_F(Popups, KeysNeitherFollowNorMoveTheGamesRandomNumbers) {
    Random::Seed(7);
    const float unmoved = Random::Value();
    // The same seed is set again and a key made before the next number is drawn. Getting the same
    // number shows that the key took nothing from the game's generator.
    Random::Seed(7);
    const std::string first = manager->GetOrAdd<Hint>()->Key();
    EXPECT_EQ(Random::Value(), unmoved);
    // Without this the next request would return the existing popup, and its old key with it.
    manager->RemoveAll();
    Random::Seed(7);
    const std::string second = manager->GetOrAdd<Hint>()->Key();
    EXPECT_NE(second, first);
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random UUID.
    EXPECT_THAT(second, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(Popups, EachRemovalDestroysWhatItNamesAndNoMore) {
    const Ref<SceneObject> hud = World::Find("Hud");
    // Three sources with two popups each make six. An unknown key removes nothing, and removing
    // the hint of A leaves five.
    for (const auto& source : {a, b, hud}) {
        manager->GetOrAdd<Hint>(source);
        manager->GetOrAdd<Price>(source);
    }
    manager->Remove("unknown");
    manager->Remove<Hint>(a);
    EXPECT_EQ(CountNextFrame(), 5U);
    manager->Remove(manager->GetOrAdd<Price>(a)->Key());
    // Hiding a popup that the manager made destroys it. With the price of A gone by its key, three
    // are left.
    manager->GetOrAdd<Hint>(b)->Hide();
    EXPECT_EQ(CountNextFrame(), 3U);
    // This price goes without the manager being told. The removal by type that follows must cope
    // with that and still take the last price, which leaves the hint of Hud.
    DestroyImmediately(manager->GetOrAdd<Price>(b)->GetSceneObject());
    manager->Remove<Price>();
    EXPECT_EQ(CountNextFrame(), 1U);
    manager->RemoveAll();
    EXPECT_EQ(CountNextFrame(), 0U);
}

TEST_F(Popups, OnePlacedByHandStaysOutOfTheTableAndCreatesNoManagerAsItGoes) {
    const Ref<Hint> byHand = Spawn<Hint>();
    byHand->Show();
    EXPECT_TRUE(byHand->IsVisible());
    byHand->Hide();
    EXPECT_EQ(CountNextFrame(), 2U);
    // The first round leaves "Stage", which has a manager. The second leaves "Empty", which has
    // none, so there a popup is destroyed with no manager present, and that must not bring one
    // into being.
    for (int load = 0; load < 2; ++load) {
        Spawn<Hint>();
        Scenes::Load("Empty");
        EXPECT_EQ(CountNextFrame(), 0U);
    }
    EXPECT_FALSE(VekPopupManager::ExistingInstance());
}

TEST_F(Popups, RevertingStepsBackThroughTheEarlierParents) {
    for (const char* name : {"A", "Hud", "B"}) manager->SetParent(World::Find(name)->GetTransform());
    // The manager starts under Hud and is moved to A, Hud and B. Going back from B gives Hud, then
    // A, then the Hud it started under.
    for (const char* name : {"Hud", "A", "Hud"}) {
        manager->RevertParent();
        EXPECT_EQ(manager.As<Component>()->GetTransform().Parent()->Name(), name);
    }
    // With no earlier parent left, one more step back leaves the parent empty.
    manager->RevertParent();
    EXPECT_FALSE(manager->Parent());
}

TEST_F(Popups, AFollowerKeepsOverItsSourceAndScalesWithTheScreen) {
    Screen::SetSize({1080, 1920});
    Frames();
    const Transform& popup = manager->GetOrAdd<Hint>(Ref<Object>(a->GetTransform()))->GetTransform();
    Frames();
    // Across, half of 1080 plus the prefab's offset of 4 gives 544. Depth is the distance from the
    // camera at -10 to the source at 0.
    EXPECT_THAT(popup.Position(), IsNear({544, 960, 10}, 0.01f));
    EXPECT_THAT(popup.LocalScale(), IsNear(Vector3(0.5f)));

    Screen::SetSize({540, 960});
    a->GetTransform().SetPosition({0, 0, 5});
    Frames();
    // The frame before this let the follower take up the new place. Once its source is gone it
    // must stay there: 270 + 4 across and a depth of 5 + 10. The offset stays 4 on the smaller
    // screen, while the scale halves with the width.
    DestroyImmediately(a);
    Frames();
    EXPECT_THAT(popup.Position(), IsNear({274, 480, 15}, 0.01f));
    EXPECT_THAT(popup.LocalScale(), IsNear(Vector3(0.25f)));
}

}  // namespace
}  // namespace Vekora::UI
