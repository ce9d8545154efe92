#pragma once

#include <optional>
#include <string_view>

#include "engine/maths/maths.h"

namespace Engine {

/// Reads "#RRGGBB" and "#RRGGBBAA"; absent for anything else.
std::optional<Color> ColorFromHex(std::string_view text);

}  // namespace Engine
