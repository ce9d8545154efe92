/*
 * Collects reports of touches, mouse and keys in a queue and applies them between frames. The
 * `InputQueue` functions only append; `AdvanceInput` ages the state by one frame and then applies
 * reports in order until one returns false. That one stays at the front and holds up those behind
 * it, which keeps their order. The `Input` functions read the resulting state, so `AdvanceInput`
 * has to run once per frame before they are asked.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "engine/object/per_run.h"
#include "engine/time/time.h"
#include "engine/types/describe.h"

namespace Engine {
namespace {

// The touch id of the left mouse button. A finger reported with this id would be taken for the
// mouse.
constexpr int MouseFinger = -1;

struct KeyState {
    bool isHeld = false;
    bool hasChanged = false;
};

/// Each report applies itself and returns true, or returns false when it has to wait for the next frame.
struct State {
    // The pointer leads into `touches`, so adding or erasing a touch invalidates it.
    Touch* Find(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    bool Press(int id, Vector2 position) {
        // Beside a finger that is leaving, a new one would not be the first touch.
        if (std::ranges::any_of(touches, &Touch::IsOver)) return false;
        // A second press of an id that is already down is dropped.
        if (!Find(id)) touches.push_back({id, TouchPhase::Began, position, {}, Time::UnscaledDelta()});
        return true;
    }

    bool Change(int id, Vector2 position, TouchPhase phase) {
        Touch* touch = Find(id);
        // Nothing to show, so the report is used up: the touch is unknown or over, or the move
        // leads nowhere and must not turn a stationary touch into a moved one.
        if (!touch || touch->IsOver() || (phase == TouchPhase::Moved && position == touch->position)) return true;
        // The frame of the press must show the touch as begun, so its first change waits.
        if (touch->phase == TouchPhase::Began) return false;
        // Several moves in one frame add up: from x = 10 to 12 and then 15 leaves a delta of 5.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = phase;
        // The mouse follows the first touch, and so stays where that was lifted.
        if (touch == touches.data()) mouse = position;
        return true;
    }

    bool MoveMouse(Vector2 position) {
        // A right click has no touch to hold its position, so the mouse waits until the click has
        // been seen where it happened.
        if (keys[static_cast<int>(Key::RightMouse)].hasChanged) return false;
        if (!Change(MouseFinger, position, TouchPhase::Moved)) return false;
        mouse = position;
        return true;
    }

    bool SetKey(Key key, bool isHeld) {
        if (key == Key::LeftMouse)
            return isHeld ? Press(MouseFinger, mouse) : Change(MouseFinger, mouse, TouchPhase::Ended);
        KeyState& held = keys[static_cast<int>(key)];
        // Repeated reports of a key that is held are dropped here.
        if (held.isHeld == isHeld) return true;
        // A modifier stays down for the frame of the click that it belongs to.
        if (held.hasChanged || (!isHeld && HasPress())) return false;
        held = {isHeld, true};
        return true;
    }

    bool CancelAll() {
        if (HasPress()) return false;
        // As no touch has just begun, none of these changes has to wait. `Change` edits touches in
        // place, which keeps the loop valid.
        for (const Touch& touch : touches) Change(touch.id, touch.position, TouchPhase::Cancelled);
        keys = {};
        return true;
    }

    bool HasPress() const {
        return std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0 ||
               std::ranges::any_of(keys, [](KeyState key) { return key.isHeld && key.hasChanged; });
    }

    std::deque<std::function<bool()>> queue;
    std::vector<Touch> touches;
    // Indexed by `Key`, so Z has to remain the last of its values. The entry of `LeftMouse` is not
    // used, as that button is a touch.
    std::array<KeyState, static_cast<int>(Key::Z) + 1> keys;
    Vector2 mouse;
    Vector2 screenSize = Screen::DefaultSize;
};
PerRun<State> state;

void Report(std::function<bool()> apply) { state->queue.push_back(std::move(apply)); }

}  // namespace

void Describe(TypeOf<Key>& type) {
    type.Value("LeftMouse", Key::LeftMouse).Value("RightMouse", Key::RightMouse);
    type.Value("LeftControl", Key::LeftControl).Value("Space", Key::Space);
    for (char digit = '0'; digit <= '9'; ++digit)
        type.Value((std::string("Digit") + digit).c_str(), *KeyOfCharacter(digit));
    // `KeyOfCharacter` knows only lower-case letters, so 'C' is turned into 'c' for the lookup.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        type.Value(std::string(1, letter).c_str(), *KeyOfCharacter(letter - 'A' + 'a'));
}

// Relies on `Key` listing digits and letters without gaps: '7' is `Digit0` + 7, and 'c' is `A` +
// 2.
std::optional<Key> KeyOfCharacter(int character) {
    if (character >= '0' && character <= '9') return Key{static_cast<int>(Key::Digit0) + character - '0'};
    if (character >= 'a' && character <= 'z') return Key{static_cast<int>(Key::A) + character - 'a'};
    return character == ' ' ? std::optional(Key::Space) : std::nullopt;
}

const std::vector<Touch>& Input::Touches() { return state->touches; }
const Touch* Input::FirstTouch() { return state->touches.empty() ? nullptr : state->touches.data(); }
Vector2 Input::MousePosition() { return FirstTouch() ? FirstTouch()->position : state->mouse; }

bool Input::WasPressed(Key key) {
    if (key == Key::LeftMouse) return FirstTouch() && FirstTouch()->phase == TouchPhase::Began;
    // A key released in this frame has changed too, so it must also be held.
    return IsHeld(key) && state->keys[static_cast<int>(key)].hasChanged;
}

bool Input::IsHeld(Key key) {
    if (key == Key::LeftMouse) return FirstTouch() && !FirstTouch()->IsOver();
    return state->keys[static_cast<int>(key)].isHeld;
}

void InputQueue::PressFinger(int id, Vector2 position) {
    Report([=] { return state->Press(id, position); });
}
void InputQueue::MoveFinger(int id, Vector2 position) {
    Report([=] { return state->Change(id, position, TouchPhase::Moved); });
}
void InputQueue::LiftFinger(int id, Vector2 position) {
    Report([=] { return state->Change(id, position, TouchPhase::Ended); });
}
void InputQueue::CancelAll() {
    Report([] { return state->CancelAll(); });
}
void InputQueue::MoveMouse(Vector2 position) {
    Report([=] { return state->MoveMouse(position); });
}
void InputQueue::PressKey(Key key) {
    Report([=] { return state->SetKey(key, true); });
}
void InputQueue::ReleaseKey(Key key) {
    Report([=] { return state->SetKey(key, false); });
}

Vector2 Screen::Size() { return state->screenSize; }
// At least one pixel each way, so that dividing by the size cannot be a division by zero.
void Screen::SetSize(Vector2 size) { state->screenSize = glm::max(size, Vector2(1)); }

void Detail::AdvanceInput() {
    // A touch that ended was visible for one frame and goes now, which also lets a waiting press
    // through.
    std::erase_if(state->touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state->touches) {
        // Must come before the phase is reset, since it needs that of the previous frame. For a
        // touch that rests, the time grows: with frames of 0.02 s it is 0.02 after a move, then
        // 0.04.
        touch.deltaTime = Time::UnscaledDelta() + (touch.phase == TouchPhase::Stationary ? touch.deltaTime : 0);
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Cleared before the queue is read, or the changes of the last frame would hold up reports
    // again.
    for (KeyState& key : state->keys) key.hasChanged = false;
    while (!state->queue.empty() && state->queue.front()()) state->queue.pop_front();
}

}  // namespace Engine
