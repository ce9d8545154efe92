#pragma once

#include <string>
#include <string_view>

#include "support/sandbox.h"

/// The interface as a player meets it. `path` is an object's name, with those of as many of its parents before it as
/// it takes ("Shop/Speed/Price"). An active object is preferred, and a path that fits none throws.
namespace Testing {

Engine::SceneObject& Element(std::string_view path);

/// The middle of the element on the screen.
Engine::Vector2 CenterOf(std::string_view path);
/// Taps there with a finger. Whatever is in front of the element gets the tap, as it would in play.
void TapOn(Sandbox& sandbox, std::string_view path);

/// The value of the first `Text` at or below the element.
std::string Label(std::string_view path);
/// Whether the element is active on a canvas, and neither faded out nor scaled to nothing.
bool IsShown(std::string_view path);

}  // namespace Testing
