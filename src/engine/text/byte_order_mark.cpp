/*
 * Compares the start of the bytes with the known marks and, for UTF-16 and UTF-32, decodes what
 * follows unit by unit into UTF-8. The mark that matched also tells the decoder the width of a
 * unit and its byte order. Bytes with a UTF-8 mark or none are copied without a check, so
 * malformed UTF-8 passes through.
 */
#include "engine/text/byte_order_mark.h"

#include <array>
#include <cstdint>

#include <utf8proc.h>

namespace Engine {
namespace {

using namespace std::string_view_literals;

struct WideEncoding {
    std::string_view mark;  ///< One code unit.
    bool isBigEndian;

    // Needs at least as many bytes as the mark has. The most significant byte is read first:
    // little-endian 41 00 reads 00, then 41, and gives 0x41.
    std::uint32_t FirstUnit(std::string_view bytes) const {
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < mark.size(); ++i) {
            unit = unit << 8 | static_cast<std::uint8_t>(bytes[isBigEndian ? i : mark.size() - 1 - i]);
        }
        return unit;
    }
};

// The longer marks first, for one of them begins like a shorter one.
constexpr std::array<WideEncoding, 4> wideEncodings{
    {{"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}}};
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::uint32_t highSurrogates = 0xD800, lowSurrogates = 0xDC00, surrogateCount = 0x400, replacement = 0xFFFD;

// Lone surrogates and values above 0x10FFFF are not valid code points and become the replacement
// character.
void Append(std::string& text, std::uint32_t codePoint) {
    const auto character = static_cast<utf8proc_int32_t>(codePoint);
    std::array<utf8proc_uint8_t, 4> encoded;
    const auto length =
        utf8proc_encode_char(utf8proc_codepoint_valid(character) ? character : replacement, &encoded[0]);
    text.append(encoded.begin(), encoded.begin() + length);
}

std::string Decode(std::string_view bytes, const WideEncoding& encoding) {
    const std::size_t width = encoding.mark.size();
    std::string text;
    while (bytes.size() >= width) {
        std::uint32_t codePoint = encoding.FirstUnit(bytes);
        bytes.remove_prefix(width);
        // The subtraction is unsigned, so a value below 0xD800 wraps to a huge one and one
        // comparison checks both ends of the range.
        if (const std::uint32_t high = codePoint - highSurrogates; high < surrogateCount && bytes.size() >= width) {
            if (const std::uint32_t low = encoding.FirstUnit(bytes) - lowSurrogates; low < surrogateCount) {
                // For D83D DE00, high is 0x3D and low is 0x200, which gives 0x10000 + 0xF400 +
                // 0x200 = 0x1F600. A second unit that is no low surrogate is not consumed, and the
                // next round decodes it by itself.
                codePoint = 0x10000 + high * surrogateCount + low;
                bytes.remove_prefix(width);
            }
        }
        Append(text, codePoint);
    }
    // Bytes too few for a whole unit become one replacement character together.
    if (!bytes.empty()) Append(text, replacement);
    return text;
}

}  // namespace

std::string DecodeByByteOrderMark(std::string_view bytes) {
    for (const WideEncoding& encoding : wideEncodings) {
        if (bytes.starts_with(encoding.mark)) return Decode(bytes.substr(encoding.mark.size()), encoding);
    }
    return std::string(bytes.substr(bytes.starts_with(utf8Mark) ? utf8Mark.size() : 0));
}

}  // namespace Engine
