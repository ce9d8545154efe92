#pragma once

#include <cstddef>
#include <string_view>

/// The characters of UTF-8 text and their classes. Positions count bytes.
namespace Engine::Unicode {

/// What a byte that is not valid UTF-8 reads as. It is in none of the classes below.
inline constexpr char32_t Replacement = U'\uFFFD';

/// The character at `position`, which must be inside the text and moves behind it.
char32_t Next(std::string_view text, std::size_t& position);

/// A decimal digit of any script.
bool IsDigit(char32_t character);
bool IsLetter(char32_t character);
/// A space of any width, or a break of a line or a paragraph.
bool IsWhiteSpace(char32_t character);

}  // namespace Engine::Unicode
