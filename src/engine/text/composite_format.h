#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using FormatArgument = std::variant<std::int64_t, std::string_view>;

/// Fills a format that comes from data: `CompositeFormat("Level {0}", {8})`.
///
///     {1}             the second argument
///     {0,4}  {0,-4}   padded with spaces to four bytes, on the left or on the right
///     {0:00} {0:D2}   a number with at least two digits
///     {{  }}          a brace
///
/// Anything else in braces, and a brace on its own, is an argument error that quotes the format.
std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace Engine
