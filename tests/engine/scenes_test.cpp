/*
 * Checks how scenes, templates and data assets are built from JSON resources, and how scenes are
 * swapped while the application runs. The fixture registers its own types and resources, a test
 * adds its scenes, and only then boots. Loading takes effect in a later frame, so tests run Frames
 * before they look at the world. Hooks and scene events write to the journal of Probe, which shows
 * their order, while loading errors are collected through TakeProblems.
 */
#include "engine/assets/scenes.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/reactive/reactive.h"
#include "engine/world/call.h"
#include "engine/world/layers.h"
#include "support/probe.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// A data asset whose next field can point to an asset of its own type. Data/Tuning.json uses this
// to refer to itself, so loading has to cope with a cycle.
struct Tuning : DataAsset {
    static void Describe(TypeOf<Tuning>& type) {
        type.Field("prices", &Tuning::prices).Field("next", &Tuning::next).Field("spawn", &Tuning::spawn);
    }

    std::vector<float> prices;
    Ref<Tuning> next;
    Reactive<Vector3> spawn;
};

// Holds one field of each kind that the loader has to convert: an asset, a template, an
// enumeration, a color, a layer mask and a stored call. Describe gives the names by which the JSON
// addresses them.
struct Rig : Behaviour {
    static void Describe(TypeOf<Rig>& type) {
        type.Requires<Probe>()
            .Field("tuning", &Rig::tuning)
            .Field("spare", &Rig::spare)
            .Field("mode", &Rig::mode)
            .Field("color", &Rig::color)
            .Field("mask", &Rig::mask)
            .Field("action", &Rig::action);
    }

    Ref<Tuning> tuning;
    Ref<Template> spare;
    LoadMode mode = LoadMode::Single;
    Color color;
    LayerMask mask;
    Call action;
};

// Derives from EngineTest rather than BootedTest because scenes and further resources have to be
// added before Boot. The template Prefabs/Loop contains itself and serves only as a faulty case.
class SceneFiles : public EngineTest {
protected:
    SceneFiles() {
        AddResource("Data/Tuning.json",
                    R"({"type": "Tuning", "prices": [1, 2.5], "next": "Data/Tuning", "spawn": [1, 2, 3]})");
        AddResource("Prefabs/Cart.json", R"({"object": {"name": "Cart", "components": [
            {"type": "Probe", "number": 1, "other": "#Wheel"},
            {"type": "Rig", "action": {"target": "#Wheel", "call": "SetNumber", "argument": 9}}],
            "children": [{"name": "Wheel", "position": [0, 1, 0], "components": [{"type": "Probe", "number": 2}]}]}})");
        AddResource("Prefabs/Loop.json", R"({"object": {"children": [{"template": "Prefabs/Loop"}]}})");
    }

    // Registration makes the types known to the loader under their short names, such as "Rig", as
    // well as their full ones, such as "Engine.Rig".
    void Prepare(Application& app) override { app.AddModule("Tests").Add<Probe, Rig, Tuning>(); }
};

// Scene entries are laid over the template: object A keeps what it doesn't mention, and its child
// entry "Wheel" changes the wheel of the template instead of adding a second one.
TEST_F(SceneFiles, FillEveryKindOfFieldAndLayOverTemplates) {
    AddScene("First", R"([
        {"name": "A", "template": "Prefabs/Cart", "tag": "Player", "layer": "UI", "position": [5, 0, 0],
         "components": [{"type": "Engine.Rig", "tuning": "Data/Tuning", "spare": "Prefabs/Cart", "mode": "Additive",
                         "color": "#FF000080", "mask": ["Water", 9]}],
         "children": [{"name": "Wheel", "components": [{"type": "Probe", "other": "#B/Wheel"}]}]},
        {"name": "B", "template": "Prefabs/Cart", "components": [{"type": "Rig", "tuning": {"type": "Tuning", "prices": [7]}}]}])");
    Boot();

    const auto a = World::FindWithTag("Player"), b = World::Find("B");
    const auto rig = a->GetComponent<Rig>();
    // "#Wheel" was written inside the template, yet it must lead to the wheel of this copy.
    const auto wheel = a->GetComponent<Probe>()->other;
    EXPECT_EQ(a->Layer(), 5);
    // The wheel keeps its local (0, 1, 0) from the template below A at (5, 0, 0).
    EXPECT_THAT(wheel->GetTransform().Position(), IsNear({5, 1, 0}));
    EXPECT_EQ(wheel->number, 2);
    // "#B/Wheel" names an object that comes later in the file, so references can be resolved only
    // once all objects exist.
    EXPECT_EQ(wheel->other, b->GetComponent<Probe>()->other);
    // Following next leads back to the same asset, whose prices are therefore found again.
    EXPECT_THAT(rig->tuning->next->prices, ElementsAre(1, 2.5f));
    EXPECT_EQ(rig->tuning->spawn.Value(), Vector3(1, 2, 3));
    // An asset written in place belongs to this field and doesn't touch the shared Data/Tuning.
    EXPECT_THAT(b->GetComponent<Rig>()->tuning->prices, ElementsAre(7));
    EXPECT_EQ(rig->mode, LoadMode::Additive);
    EXPECT_EQ(rig->color, (Color{1, 0, 0, 128 / 255.0f}));
    // Names and numbers may be mixed in a mask: "Water" contributes 1 << 4 = 16 and layer 9
    // contributes 1 << 9 = 512.
    EXPECT_EQ(rig->mask.value, 16 + 512);

    const auto spare = Instantiate(*rig->spare);
    // The call must reach the wheel of the new instance. The template's own wheel keeps its 2, or
    // later instances would start with 9.
    spare->GetComponent<Rig>()->action();
    EXPECT_EQ(spare->GetComponent<Probe>()->other->number, 9);
    EXPECT_EQ(rig->spare->Root().GetComponent<Probe>()->other->number, 2);
}

// Each case is one mistake paired with a part of the message it must cause. The message has to
// lead a reader to the file and the place within it.
TEST_F(SceneFiles, AFaultyFileIsNamedWithThePlaceAndCostsNothing) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("components": [{"type": "Nope"}])", R"("X": unknown type "Nope")"},
        {R"("components": [{"type": "Tuning"}])", R"("X": Engine.Tuning is not a component)"},
        {R"("components": [{"type": "Probe", "nope": 1}])", R"("X": Probe: Testing.Probe has no field "nope")"},
        {R"("components": [{"type": "Probe", "number": "1"}])", "Probe: number: expected a whole number, found a text"},
        {R"("components": [{"type": "Probe", "other": "#Y"}])", R"(other: there is no object "Y")"},
        {R"("components": [{"type": "Probe", "other": "Data/Tuning"}])", R"("Tuning" is no Testing.Probe)"},
        {R"("components": [{"type": "Rig", "tuning": "../app"}])", R"(there is no resource "../app")"},
        {R"("components": [{"type": "Rig", "tuning": {"type": "Tuning", "prices": [1, null]}}])", "tuning.prices[1]: "},
        {R"("components": [{"type": "Rig", "action": {"target": "#", "call": "Fly"}}])", R"(the operation "Fly")"},
        {R"("components": [{"type": "Probe", "other": "#Y"}], "children": [{"name": "Y"}, {"name": "Y"}])", "several"},
        {R"("components": [{"type": "ParticleSystem", "maxCount": 2147483647}])", "maxCount: expected 0 to 100000"},
        {R"("children": [{"name": "Y", "postion": [0, 0, 0]}])", R"("X/Y": unknown key "postion")"},
        {R"("template": "Prefabs/Nope")", R"(there is no template "Prefabs/Nope")"},
        {R"("template": "Prefabs/Loop")", "does a template contain itself?"},
        {R"("position": [1, 2)", "parse error at line 1"},
    };
    AddScene("First", R"([{"name": "Stays"}])");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The fragment completes an object named X, as in [{"name": "X", "template":
        // "Prefabs/Nope"}]. The scene is named after the index of its case.
        AddScene(std::to_string(i), R"([{"name": "X", )" + cases[i].first + "}]");
    }
    Boot();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Scenes::Load(std::to_string(i));
        Frames();
        // Exactly one problem per load is expected, so a mistake must not cause follow-up
        // messages.
        EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr(".json: "), HasSubstr(cases[i].second))));
        // A load that fails must leave the current scene in place, although a successful one would
        // have replaced it.
        EXPECT_TRUE(World::Find("Stays"));
    }
}

TEST_F(SceneFiles, LoadsReplaceOrJoinAndNotifyBetweenCreationAndReadiness) {
    AddScene("First", R"([{"name": "old", "components": [{"type": "Probe"}]}, {"name": "kept"}])");
    AddScene("Second", R"([{"name": "new", "components": [{"type": "Probe"}]}])");
    Boot();
    // Without this, "kept" would go away with First when Second replaces it.
    KeepAcrossScenes(*World::Find("kept"));
    Scenes::Loaded().Subscribe(Detached, [](const Scene& scene, LoadMode) { Probe::Note("loaded " + scene.name); });
    Scenes::Unloaded().Subscribe(Detached, [](const Scene& scene) { Probe::Note("unloaded " + scene.name); });

    Scenes::LoadAsync(1);
    Frames();
    // One frame after LoadAsync the old scene is still the active one. The swap happens in the
    // next frame.
    EXPECT_EQ(Scenes::Active().buildIndex, 0);
    // Drops the entries so far, so that the journal below holds the frame of the swap alone.
    Probe::TakeJournal();
    Frames();
    // The old scene is gone before the new one is created. Subscribers to Loaded hear of it after
    // Activated but before Ready, so they can still prepare objects before their first step.
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("old.Deactivated", "old.Destructed", "unloaded First", "new.Created", "new.Activated",
                            "loaded Second", "new.Ready", "new.FixedStep", "new.Frame", "new.LateFrame"));
    EXPECT_TRUE(World::Find("kept"));

    // The additive load brings back a Probe beside the one of Second, which makes two, and leaves
    // Second active. Index 2 is out of range with two scenes, and its failure must not disturb the
    // other load.
    Scenes::Load("First", LoadMode::Additive);
    Scenes::Load(2);
    Frames();
    EXPECT_EQ(World::FindAll<Probe>().size(), 2U);
    EXPECT_EQ(Scenes::Active().name, "Second");
    EXPECT_THAT(TakeProblems(), ElementsAre("error: The build has no scene with the index 2"));
}

TEST_F(SceneFiles, ResourcesAreFoundByFolderAndKeepTheirIdentityNumber) {
    AddResource("Data/More/Other.json", R"({"type": "Tuning"})");
    AddResource("Data/Note.txt", "Hello");
    AddResource("DataX/Outside.json", R"({"type": "Tuning"})");
    Boot();
    // The search includes subfolders but compares whole folder names, so DataX stays out. The text
    // file is left out because of its type.
    const auto found = Resources::LoadAll<Tuning>("Data");
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found, Assets::Loaded<Tuning>());
    EXPECT_EQ(found[1]->Name(), "Tuning");
    // The number is fixed here because a different one would cut players off from files they have
    // already saved.
    EXPECT_EQ(found[1]->Id(), 1269100851) << "Saved files are named after this number";
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Note")->Text(), "Hello");
    // Asking for an existing resource as the wrong type gives an empty reference.
    EXPECT_FALSE(Resources::Load<Template>("Data/Tuning"));
}

TEST_F(SceneFiles, EditorHooksRunInEditorModeOnly) {
    AddScene("First", R"([{"name": "a", "components": [{"type": "Probe", "enabled": false}]}])");
    Boot();
    Frames();
    // A disabled component is still created, but it isn't activated and gets no frame hooks.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.Created"));
    options.isEditor = true;
    // The option is changed between two runs, and the restart makes the application boot with it.
    Restart();
    Frames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.Validate", "a.Created", "a.Draw"));
}

}  // namespace
}  // namespace Engine
