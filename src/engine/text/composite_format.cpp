/*
 * Walks the format from front to back, copying plain bytes, turning doubled braces into single
 * ones and replacing each placeholder with its padded argument. The part not yet read shrinks from
 * the front, so its size also gives the position quoted in an error.
 */
#include "engine/text/composite_format.h"

#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/pattern.h"

namespace Engine {
namespace {

/// Its groups: the index, the width, a row of zeros, a count of digits. Short numbers keep the result small.
const Pattern& Placeholder() {
    // The leading ^ ties a match to the front of the searched text, so Search cannot skip ahead to
    // a later placeholder. At most three digits also keep std::stoi within range.
    static const Pattern pattern(R"(^\{(\d{1,3})(?:, *(-?\d{1,3}))?(?::(?:(0{1,99})|[Dd](\d{1,2})))?\})");
    return pattern;
}

int NumberIn(const std::optional<std::string_view>& group) { return group ? std::stoi(std::string(*group)) : 0; }

std::string Fill(const Match& placeholder, const FormatArgument& argument) {
    const auto& groups = placeholder.groups;
    std::string text;
    if (const std::int64_t* number = std::get_if<std::int64_t>(&argument)) {
        const int digits = groups[2] ? static_cast<int>(groups[2]->size()) : NumberIn(groups[3]);
        // The width counts the minus sign, so a negative number gets one more: -5 with {0:00} has
        // width 3 and becomes "-05".
        text = fmt::format("{:0{}}", *number, digits + (*number < 0 ? 1 : 0));
    } else {
        text = std::get<std::string_view>(argument);
    }
    // A missing width is 0 and adds nothing. {0,-4} with "ab" appends two spaces, {0,4} puts them
    // in front, and longer text is never cut.
    const int width = NumberIn(groups[1]);
    const auto padding = std::max<std::ptrdiff_t>(std::abs(width) - std::ssize(text), 0);
    return text.insert(width < 0 ? text.size() : 0, padding, ' ');
}

}  // namespace

std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        const auto fault = [&](std::string_view problem) {
            return std::invalid_argument(
                fmt::format("The format \"{}\" has {} at position {}", format, problem, format.size() - rest.size()));
        };
        // Tested before placeholders, so "{{0}}" comes out as "{0}" and uses no argument.
        const bool isEscape = rest.starts_with("{{") || rest.starts_with("}}");
        if (isEscape || (rest[0] != '{' && rest[0] != '}')) {
            text += rest[0];
            rest.remove_prefix(isEscape ? 2 : 1);
            continue;
        }
        const std::optional<Match> placeholder = Placeholder().Search(rest);
        if (!placeholder) throw fault("a brace that begins no placeholder");
        const auto index = static_cast<std::size_t>(NumberIn(placeholder->groups[0]));
        if (index >= arguments.size()) throw fault("a placeholder without an argument");
        text += Fill(*placeholder, std::span(arguments)[index]);
        rest.remove_prefix(placeholder->text.size());
    }
    return text;
}

}  // namespace Engine
