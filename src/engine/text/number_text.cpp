#include "engine/text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine::NumberText {

std::string General(float value) { return fmt::format("{}", value); }

std::string OneDecimal(float value) {
    if (!std::isfinite(value)) return General(value);

    // Rounds the number as it is written: 1.15f is a half to whoever reads it, though its bits fall just short.
    std::array<char, 64> text{};
    const char* end = std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::fixed).ptr;
    const std::string_view digits(text.data(), end);
    const std::size_t point = digits.find('.');
    if (point == std::string_view::npos) return fmt::format("{}{}", value < 0 ? "-" : "", digits);

    const bool roundsUp = point + 2 < digits.size() && digits[point + 2] >= '5';
    const int tenths = static_cast<int>(std::abs(value)) * 10 + (digits[point + 1] - '0') + (roundsUp ? 1 : 0);
    const char* sign = value < 0 && tenths > 0 ? "-" : "";
    return tenths % 10 == 0 ? fmt::format("{}{}", sign, tenths / 10)
                            : fmt::format("{}{}.{}", sign, tenths / 10, tenths % 10);
}

}  // namespace Engine::NumberText
