#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

namespace Engine::Detail {

/// A character with what the tags around it say. Lengths are in the units of the canvas.
struct StyledCharacter {
    char32_t character = 0;
    float size = 0;
    float rise = 0;  ///< Above the baseline.
    bool isBold = false, isItalic = false, isUnderlined = false;
    std::optional<Color> color;     ///< Absent is that of the text.
    std::optional<float> position;  ///< Where on its line it starts, instead of after the one before it.
};

/// Takes the tags out of a text. `width` is what a position in percent refers to.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const Text::Style& style, float width);

}  // namespace Engine::Detail
