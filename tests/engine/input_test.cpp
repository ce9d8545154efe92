/*
 * Checks how queued finger, mouse and key events turn into the input state that a frame can read.
 * A test queues events through InputQueue, runs a frame and reads the result from Input. Presses
 * and releases of one burst are spread over successive frames so that neither is missed, while
 * moves within a frame are merged.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using Pointers = Testing::BootedTest;

TEST_F(Pointers, EveryTapOfABurstBeginsAndEndsInAFrameOfItsOwn) {
    for (int tap = 0; tap < 2; ++tap) {
        InputQueue::PressFinger(tap, {tap, 0});
        InputQueue::LiftFinger(tap, {tap, 0});
    }
    InputQueue::MoveMouse({2, 0});
    InputQueue::PressKey(Key::LeftMouse);
    InputQueue::ReleaseKey(Key::LeftMouse);
    // Two taps and a click make six frames: 0 and 1 belong to the first tap, 4 and 5 to the click
    // at x = 4 / 2 = 2.
    for (int frame = 0; frame < 6; ++frame) {
        Frames();
        ASSERT_EQ(Input::Touches().size(), 1U);
        EXPECT_EQ(Input::FirstTouch()->phase, frame % 2 == 0 ? TouchPhase::Began : TouchPhase::Ended);
        EXPECT_EQ(Input::WasPressed(Key::LeftMouse), frame % 2 == 0);
        EXPECT_EQ(Input::MousePosition(), Vector2(frame / 2, 0));
    }
    Frames();
    EXPECT_FALSE(Input::FirstTouch());
}

TEST_F(Pointers, MovesAddUpWithinAFrameAndASecondFingerStaysSecond) {
    Press({0, 0});
    InputQueue::PressFinger(1, {50, 50});
    Frames();
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::WasPressed(Key::LeftMouse));

    InputQueue::MoveFinger(0, {1, 1});
    DragTo({3, 4});
    // The delta is measured from (0, 0), not from the intermediate (1, 1). With frames of 0.01 s,
    // deltaTime covers the two since the press.
    EXPECT_EQ(Input::FirstTouch()->delta, Vector2(3, 4));
    EXPECT_FLOAT_EQ(Input::FirstTouch()->deltaTime, 0.02f);

    InputQueue::CancelAll();
    Frames();
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Cancelled);
}

TEST_F(Pointers, AQuickClickKeepsItsModifier) {
    InputQueue::PressKey(Key::LeftControl);
    Frames();
    InputQueue::PressKey(Key::RightMouse);
    InputQueue::ReleaseKey(Key::LeftControl);
    InputQueue::ReleaseKey(Key::RightMouse);
    Frames();
    // Control was released before the button, yet it must still read as held in the frame that
    // reports the click.
    EXPECT_TRUE(Input::WasPressed(Key::RightMouse) && Input::IsHeld(Key::LeftControl));
    Frames();
    EXPECT_FALSE(Input::IsHeld(Key::RightMouse) || Input::IsHeld(Key::LeftControl));
}

}  // namespace
}  // namespace Engine
