#pragma once

#include <optional>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine {

template <class T>
class TypeOf;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. Positions are pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;        ///< Its movement since the previous frame.
    float deltaTime = 0;  ///< Unscaled seconds from its previous change to this frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// clang-format off
/// The keys and mouse buttons that can be asked for.
enum class Key {
    LeftMouse, RightMouse, LeftControl, Space,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on
void Describe(TypeOf<Key>& type);

/// The key of a space, a digit or a lower-case letter; nothing for any other character.
std::optional<Key> KeyOfCharacter(int character);

/// The state of touches, mouse and keys in this frame. The left mouse button acts as a touch, and the first touch as
/// the mouse with its left button.
namespace Input {

/// In the order they began. One that ends is listed for that frame still.
const std::vector<Touch>& Touches();
/// Null without a touch.
const Touch* FirstTouch();
Vector2 MousePosition();

/// Whether it went down in this frame.
bool WasPressed(Key key);
bool IsHeld(Key key);

}  // namespace Input

/// Where the window, or a test, reports what the player does. No press is ever lost: what cannot be shown in one
/// frame, like the release of a touch that has only just begun, waits for the next with everything behind it.
namespace InputQueue {

void PressFinger(int id, Vector2 position);
void MoveFinger(int id, Vector2 position);
void LiftFinger(int id, Vector2 position);
/// Takes every finger off the screen and releases every key, as when the window loses the focus.
void CancelAll();

void MoveMouse(Vector2 position);
void PressKey(Key key);
void ReleaseKey(Key key);

}  // namespace InputQueue

/// The surface that is drawn on and touched. Without a window it has the size of the window that would open.
namespace Screen {

inline constexpr glm::ivec2 DefaultSize{540, 960};

/// In pixels.
Vector2 Size();
void SetSize(Vector2 size);

}  // namespace Screen

namespace Detail {
void AdvanceInput();
}

}  // namespace Engine
