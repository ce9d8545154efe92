/*
 * Checks a tutorial that leads the user through items on a canvas, one step at a time. BootWith
 * turns each test's step fields into definitions, builds a scene with three items and an
 * information panel, and gives each item its own name as text. Page then tells which step is
 * showing by reading the panel, or says that the tutorial is closed. Handlers and watchers write
 * to the Probe journal, which the tests use to check the order of events.
 */
#include <fmt/format.h>

#include "engine/input/input.h"
#include "support/interface.h"
#include "support/probe.h"
#include "ui/tutorial/vek_tutorial_controller.h"
#include "ui/ui_module.h"

namespace Vekora::UI {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// A screen point away from the items and buttons, for taps that should hit nothing.
constexpr Vector2 Nowhere{5, 5};

class Watcher : public VekTutorialItemHandlerBase {
    void WhenStarted() override { Probe::Note("started"); }
    void WhenCompleted() override { Probe::Note("completed"); }
};

/// Tells where the information panel is as its object comes and goes.
class PanelWatcher : public Behaviour {
    // Noting the panel's parent at the moment of the switch shows what the controller had already
    // done by then, which the end state can't show.
    void OnActivated() override { Note("on"); }
    void OnDeactivated() override { Note("off"); }
    void Note(std::string_view change) const {
        Probe::Note(
            fmt::format("{} {}, info under {}", Name(), change, Element("Info").GetTransform().Parent()->Name()));
    }
};

class Tutorial : public EngineTest {
protected:
    void Prepare(Application& application) override { RegisterUi(application); }

    /// Each step is the fields of its definition. The items A, B and Off say their own names.
    void BootWith(const Texts& steps) {
        Texts definitions;
        for (const std::string& fields : steps) {
            // Both points are the same object, so a test needs to give just the fields that choose
            // the item.
            definitions.push_back(R"({"pnlInfoPoint": "#Point", "indicatorPoint": "#Point", )" + fields + "}");
        }
        AddResource("Item.json", R"({"object": {"components": [
            {"type": "RectTransform", "size": [80, 80]}, {"type": "VekTutorialItem", "target": "#"}]}})");
        // The JSON goes in as arguments, not as the format string, so its braces need no doubling.
        AddScene("Stage", fmt::format("{}{}{}", R"([{"components": [{"type": "Canvas"}], "children": [
          {"name": "A", "template": "Item", "components": [{"type": "RectTransform", "at": [-100, 0]}]},
          {"name": "B", "template": "Item", "components": [{"type": "VekTutorialItemIdentifier", "id": "b"}]},
          {"name": "Off", "template": "Item", "components": [{"type": "VekTutorialItem", "isEnabled": false}]},
          {"name": "Tutorial", "children": [
            {"name": "Point", "components": [{"type": "RectTransform"}]}, {"name": "Arrow"},
            {"name": "Info", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Ok", "components": [{"type": "RectTransform", "at": [0, 200], "size": [80, 80]}, {"type": "Button"}]},
            {"name": "Quit", "components": [{"type": "RectTransform", "at": [0, 300], "size": [80, 80]}, {"type": "Button"}]}],
           "components": [{"type": "VekTutorialController", "pnlInfo": "#Info", "txtInfo": "#Info", "indicator": "#Arrow",
             "btnOk": "#Ok", "btnQuit": "#Quit", "tutorialItemDefinitions": [)",
                                      fmt::join(definitions, ","), "]}]}]}]"));
        Boot();
        // The items exist only after Boot, so their texts are set here, before a test opens the
        // first step.
        for (const char* name : {"A", "B", "Off"}) Item(name).SetText(name);
        Element("Tutorial").GetComponent<VekTutorialController>()->SetLastInfoText("end");
    }

    static VekTutorialItem& Item(const char* name) { return *Element(name).GetComponent<VekTutorialItem>(); }
    static std::string Page() { return Element("Tutorial").IsActive() ? Label("Info") : "closed"; }
};

TEST_F(Tutorial, DisabledStepsAreSkippedAndATapCountsWhereItBegan) {
    // The first step names A as its target and is expected to use it, although its id is "B". The
    // second step is switched off, the third points at an item that is itself switched off, and so
    // the fourth, found by its id, comes next.
    BootWith({R"("id": "B", "target": "#A")", R"("tutorialItem": "#A", "isEnabled": false)",
              R"("tutorialItem": "#Off")", R"("id": "b")"});
    Element("A").AddComponent<Watcher>();
    TapOn(*this, "Ok");
    Press(CenterOf("A"));
    // A second finger comes and goes while the first is still down. Its release must not finish
    // the step; the first finger's release does, even away from A, because that press began on A.
    InputQueue::PressFinger(1, Nowhere);
    DragTo(Nowhere);
    InputQueue::LiftFinger(1, Nowhere);
    Frames(2);
    EXPECT_EQ(Page(), "A");
    Lift();
    EXPECT_EQ(Page(), "B");
    EXPECT_TRUE(Item("A").IsCompleted() && Item("B").IsRunning());
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("started", "completed"));

    TapOn(*this, "B");
    // The first tap completes the last step. The surplus one must neither close the final page nor
    // move it on.
    TapOn(*this, "B");
    EXPECT_EQ(Page(), "end");
    TapOn(*this, "Ok");
    EXPECT_EQ(Page(), "closed");
}

TEST_F(Tutorial, ClosingHidesTheIndicatorThenTakesThePanelBackThenShowsOk) {
    BootWith({R"("target": "#A")"});
    for (const char* name : {"Arrow", "Ok"}) Element(name).AddComponent<PanelWatcher>();
    TapOn(*this, "Ok");
    // Empties the journal, so that what follows is caused by Quit alone.
    Probe::TakeJournal();
    TapOn(*this, "Quit");
    EXPECT_EQ(Page(), "closed");
    // The arrow goes while the panel is still at the step's point. By the time Ok returns, the
    // panel is back under Tutorial. The last entry comes from closing the whole object, which
    // switches Ok off along with it.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Arrow off, info under Point", "Ok on, info under Tutorial",
                                                  "Ok off, info under Tutorial"));
}

TEST_F(Tutorial, AtAStepWithoutAnItemOnlyQuitWorks) {
    BootWith({R"("target": "#A")", R"("id": "lost")"});
    TapOn(*this, "Ok");
    // The first tap completes A and leads to a step whose id matches no item. The panel keeps A's
    // text, and the later taps change nothing.
    for (const Vector2& point : {CenterOf("A"), CenterOf("A"), Nowhere}) TapAt(point);
    EXPECT_EQ(Page(), "A");
    TapOn(*this, "Quit");
    EXPECT_EQ(Page(), "closed");
}

TEST_F(Tutorial, AnItemThatCompletesAfterQuittingDoesNotSpoilTheNextOpening) {
    BootWith({R"("target": "#A", "isAutoHandled": false)", R"("target": "#B")"});
    TapOn(*this, "Ok");
    // An item that isn't handled automatically stays open through taps; it waits for Complete.
    for (const Vector2& point : {CenterOf("A"), Nowhere}) TapAt(point);
    EXPECT_EQ(Page(), "A");
    TapOn(*this, "Quit");
    // The controller has already quit, so this late completion must not start B. The next opening
    // has to begin at A again.
    Item("A").Complete();
    EXPECT_FALSE(Item("B").IsRunning());

    Element("Tutorial").SetActive(true);
    TapOn(*this, "Ok");
    EXPECT_TRUE(Item("A").IsRunning());
}

TEST_F(Tutorial, AnItemMayCompleteAsItStarts) {
    BootWith({R"("target": "#A")"});
    // Completion arrives while the start is still being announced, so the controller must already
    // be prepared for it, or the tutorial would hang at A.
    Item("A").OnStarted.Subscribe(Detached, [] { Item("A").Complete(); });
    TapOn(*this, "Ok");
    EXPECT_EQ(Page(), "end");
}

}  // namespace
}  // namespace Vekora::UI
