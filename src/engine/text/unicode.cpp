/*
 * Reads UTF-8 one code point at a time and classifies code points by their Unicode general
 * category, as utf8proc reports it.
 */
#include "engine/text/unicode.h"

#include <utf8proc.h>

namespace Engine::Unicode {
namespace {

// Relies on the order of the library's enumeration, where the letter categories are adjacent, and
// so are the separators.
bool IsInCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= first && category <= last;
}

}  // namespace

// Moves on by at least one byte even where the bytes are malformed, so a loop over the text ends.
// The caller stops at the end of the text: there this would still return Replacement and step past
// it.
char32_t Next(std::string_view text, std::size_t& position) {
    const std::string_view rest = text.substr(position);
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(rest.data()), std::ssize(rest), &character);
    position += length > 0 ? length : 1;
    return length > 0 ? static_cast<char32_t>(character) : Replacement;
}

bool IsDigit(char32_t character) { return IsInCategories(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND); }
bool IsLetter(char32_t character) { return IsInCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO); }

bool IsWhiteSpace(char32_t character) {
    constexpr char32_t nextLine = 0x85;
    // Tab to carriage return and U+0085 are control characters by category, so the separator test
    // misses them.
    const bool isSpacingControl = (character >= U'\t' && character <= U'\r') || character == nextLine;
    return isSpacingControl || IsInCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

}  // namespace Engine::Unicode
