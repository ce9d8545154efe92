/*
 * Searches text one decoded character at a time but reports positions as byte offsets, with -1 for
 * no match. The searches share IndexWhere and differ in the test they hand to it.
 */
#include "core/extensions/vek_string_ext.h"

#include <functional>
#include <stdexcept>

#include "engine/text/unicode.h"

namespace Vekora::Extensions::VekStringExt {
namespace {

template <class Test>
int IndexWhere(std::string_view source, Test test, std::size_t position = 0) {
    while (position < source.size()) {
        // Saved before Next moves the position on, so the result is where the character starts. A
        // digit behind a single two-byte character is found at 2.
        const auto index = static_cast<int>(position);
        if (test(Engine::Unicode::Next(source, position))) return index;
    }
    return -1;
}

}  // namespace

std::string AppendNewLineEnd(std::string_view source) { return std::string(source) + '\n'; }
std::string AppendNewLineStart(std::string_view source) { return std::string("\n").append(source); }

int IndexOfFirstDigit(std::string_view source) { return IndexWhere(source, Engine::Unicode::IsDigit); }
int IndexOfFirstLetter(std::string_view source) { return IndexWhere(source, Engine::Unicode::IsLetter); }

int IndexOfNth(MaybeText source, char32_t value, int startIndex, int n) {
    if (!source) throw std::invalid_argument("value: The argument is missing");
    const auto length = std::ssize(*source);
    if (startIndex < 0 || startIndex > length) {
        throw std::out_of_range(
            "startIndex: Index was out of range. Must be non-negative and less than the size of the collection");
    }
    // Fewer than n bytes cannot hold n characters: "abc" with startIndex 2 and n 2 is refused, as
    // 3 - 2 < 2.
    if (n < 0 || length - n < startIndex) {
        throw std::out_of_range("n: n must be positive and count must refer to a location within the string.");
    }
    int count = 0;
    // The count rises only on a match, because && skips the increment otherwise. In "banana" the
    // second 'a' from index 0 is at 3.
    return IndexWhere(*source, [&](char32_t character) { return character == value && ++count == n; }, startIndex);
}

bool IsNullOrWhiteSpace(MaybeText source) {
    // Looks for a character that is not white space, so an empty text, which has none, counts as
    // blank.
    return !source || IndexWhere(*source, std::not_fn(Engine::Unicode::IsWhiteSpace)) < 0;
}

}  // namespace Vekora::Extensions::VekStringExt
