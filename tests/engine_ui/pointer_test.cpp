/*
 * Sends presses, drags and taps through the engine's input and checks what buttons, the joystick
 * and the scrolling list make of them. Buttons builds a small shop scene and counts clicks with a
 * listener subscribed after Boot, while Controls uses the trial scene. Direct InputQueue calls
 * serve where events have to pile up, come from a second finger or be cancelled.
 */
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_snap.h"
#include "support/engine_test.h"
#include "support/interface.h"

namespace {

using namespace Engine;
using namespace Testing;

template <class T>
T& Part(std::string_view path) {
    return *Element(path).GetComponent<T>();
}

class Buttons : public EngineTest {
protected:
    void SetUp() override {
        // Icon lies 100 to 140 units right of Buy's middle, just outside the button's own 200 wide
        // rectangle. Caption fills the canvas and comes after Buy, so taps on Buy also show that a
        // plain text does not catch the finger.
        AddScene("Shop", R"([
          {"name": "Cover", "active": false, "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "Image"}]},
          {"name": "Hud", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [
            {"name": "Buy", "components": [
              {"type": "RectTransform", "size": [200, 100]},
              {"type": "Button", "onClick": {"target": "#Thanks", "call": "SetActive", "argument": true}}],
             "children": [{"name": "Icon", "components": [
               {"type": "RectTransform", "at": [120, 0], "size": [40, 40]}, {"type": "Image"}]}]},
            {"name": "Caption", "components": [{"type": "RectTransform", "anchor": "Fill"}, {"type": "Text"}]},
            {"name": "Thanks", "active": false}]}])");
        Boot();
        Part<Button>("Buy").Clicked().Subscribe(Detached, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Buttons, WhatStandsBetweenAFingerAndAClick) {
    // Calling change(true) sets up the obstacle and change(false) lifts it. A locked button still
    // counts as interface under the pointer, while a group that lets rays through, a button
    // without size and a disabled canvas do not.
    const struct {
        const char* what;
        void (*change)(bool isOn);
        int clicks;
        bool isOverInterface;
    } cases[]{
        {"nothing", [](bool) {}, 1, true},
        {"a faded group", [](bool on) { Part<CanvasGroup>("Hud").SetAlpha(on ? 0 : 1); }, 1, true},
        {"a locked button", [](bool on) { Part<Button>("Buy").SetInteractable(!on); }, 0, true},
        {"a locked group", [](bool on) { Part<CanvasGroup>("Hud").SetInteractable(!on); }, 0, true},
        {"a group that lets rays through", [](bool on) { Part<CanvasGroup>("Hud").SetBlocksRays(!on); }, 0, false},
        {"no scale", [](bool on) { Part<Transform>("Buy").SetLocalScale(Vector3(on ? 0 : 1)); }, 0, false},
        {"a disabled canvas", [](bool on) { Part<Canvas>("Hud").SetEnabled(!on); }, 0, false},
        {"a cover", [](bool on) { Element("Cover").SetActive(on); }, 0, true},
        {"a cover that sorts behind",
         [](bool on) {
             Element("Cover").SetActive(on);
             // This order is not put back, so the case has to stay last: with Hud above the cover,
             // the case before it would get a click.
             Part<Canvas>("Hud").SetSortingOrder(2);
         },
         1, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        clicks = 0;
        expected.change(true);
        TapOn(*this, "Buy");
        EXPECT_EQ(clicks, expected.clicks);
        EXPECT_EQ(Pointer::IsOverInterface(), expected.isOverInterface);
        expected.change(false);
    }
}

TEST_F(Buttons, APressCountsOnlyIfItEndsOnTheButton) {
    Press(CenterOf("Icon"));
    DragTo(CenterOf("Buy"));
    EXPECT_LT(Part<Button>("Buy").CurrentLook().scale, 1);
    Lift();
    EXPECT_EQ(clicks, 1);

    // Three presses that must not count: one that leaves before the lift, one that comes in from
    // outside and one that is cancelled.
    Press(CenterOf("Buy"));
    DragTo({10, 10});
    Lift();
    Press({10, 10});
    DragTo(CenterOf("Buy"));
    Lift();
    Press(CenterOf("Buy"));
    InputQueue::CancelAll();
    Seconds(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Part<Button>("Buy").CurrentLook().scale, 1);
}

TEST_F(Buttons, NoClickIsLostToHasteOrToAShake) {
    InputQueue::MoveMouse(CenterOf("Buy"));
    // All 40 events are queued before time moves on, so each press and release must be kept rather
    // than merged into one state.
    for (int i = 0; i < 20; ++i) {
        InputQueue::PressKey(Key::LeftMouse);
        InputQueue::ReleaseKey(Key::LeftMouse);
    }
    Seconds(0.5);
    EXPECT_EQ(clicks, 20);

    // The finger is 95 units from the middle, within the half width of 100. At a scale of 0.6 the
    // button reaches only 60, so it shrinks away from under a finger that did not move, and the
    // click still counts.
    Press(CenterOf("Buy") - Vector2(95, 0));
    Part<Transform>("Buy").SetLocalScale(Vector3(0.6f));
    Lift();
    EXPECT_EQ(clicks, 21);
}

TEST_F(Buttons, CodeCanClickALockedButtonAndDropItsListenersButNotItsBindings) {
    Button& buy = Part<Button>("Buy");
    buy.SetInteractable(false);
    buy.Click();
    EXPECT_EQ(clicks, 1);

    // The first click turned Thanks on through the binding in the scene, so it is turned off to
    // see the second one do it again.
    Element("Thanks").SetActive(false);
    buy.Clicked().Clear();
    buy.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Element("Thanks").IsActive());
}

TEST_F(Buttons, AHandlerMayDestroyEverything) {
    const Ref<EventTrigger> trigger = Element("Buy").AddComponent<EventTrigger>();
    Texts heard;
    trigger->Pressed().Subscribe(Detached, [&] { heard.push_back("down"); });
    trigger->Released().Subscribe(Detached, [&] { heard.push_back("up"); });
    trigger->Clicked().Subscribe(Detached, [&] { heard.push_back("click"); });
    TapOn(*this, "Buy");
    trigger->SetEnabled(false);
    TapOn(*this, "Buy");
    trigger->SetEnabled(true);
    // The counting listener was subscribed earlier and still sees the third click. This one then
    // destroys Hud together with the trigger, which has heard down and up by then but gets no
    // click.
    Part<Button>("Buy").Clicked().Subscribe(Detached, [] { DestroyImmediately(Element("Hud")); });
    TapOn(*this, "Buy");

    EXPECT_EQ(heard, (Texts{"down", "up", "click", "down", "up"}));
    EXPECT_EQ(clicks, 3);
}

class Controls : public EngineTest {
protected:
    void SetUp() override {
        UseTrialScene("Interface");
        Boot();
    }
};

TEST_F(Controls, TheJoystickFollowsItsOwnFingerWhileAnotherTaps) {
    const Joystick& stick = Part<Joystick>("Stick");
    const Vector2 middle = CenterOf("Stick");
    Press(middle + Vector2(40, 0));
    EXPECT_EQ(stick.Direction(), Vector2(0.5f, 0));

    // An offset of (300, 400) is 500 long and is cut to length 1, giving (0.6, 0.8). The taps of
    // finger 1 below, one of them on the stick itself, must not change that.
    DragTo(middle + Vector2(300, 400));
    for (const Vector2& point : {middle, CenterOf("Hide")}) {
        InputQueue::PressFinger(1, point);
        InputQueue::LiftFinger(1, point);
    }
    Frames(4);
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.6f);
    EXPECT_FLOAT_EQ(stick.Vertical(), 0.8f);
    EXPECT_GT(CenterOf("Knob").y, middle.y);
    EXPECT_FALSE(IsShown("Faded"));

    Lift();
    EXPECT_EQ(stick.Direction(), Vector2(0));
    EXPECT_EQ(CenterOf("Knob"), middle);
}

TEST_F(Controls, ADragThatStartsOnAPanelScrollsAndSnapsInsteadOfClicking) {
    int clicks = 0;
    Part<Button>("Level1").Clicked().Subscribe(Detached, [&] { ++clicks; });
    TapOn(*this, "Level1");
    EXPECT_EQ(clicks, 1);

    const Vector2 middle = CenterOf("Levels");
    Press(middle);
    DragTo(middle - Vector2(220, 0));
    EXPECT_NEAR(CenterOf("Level1").x, middle.x - 220, 0.01f);
    // Holding still lets the drag's speed die away, so the list snaps from where it is.
    Seconds(0.5);
    Lift();
    Seconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Part<ScrollSnap>("Levels").CenteredIndex(), 2);
    EXPECT_EQ(CenterOf("Level3"), middle);

    TapOn(*this, "Level1");  // It is outside the list now.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AFlickCarriesOnAndScrollingIsClampedToThePanels) {
    ScrollSnap& list = Part<ScrollSnap>("Levels");
    Press(CenterOf("Levels"));
    // Forty pixels in four steps, let go at once: the speed carries the list on to the next panel.
    for (const float moved : {10, 20, 30, 40}) DragTo(CenterOf("Levels") - Vector2(moved, 0));
    Lift();
    Seconds(1);
    EXPECT_EQ(list.CenteredIndex(), 1);

    const Ref<SceneObject> added = list.AddToBack(*Resources::Load<Template>("Interface/Panel"));
    EXPECT_EQ(list.Panels().back(), added);
    for (const auto& [asked, reached] : {std::pair{99, 5}, {-1, 0}}) {
        list.ScrollTo(asked);
        Seconds(1);
        EXPECT_EQ(list.CenteredIndex(), reached);
    }
}

}  // namespace
