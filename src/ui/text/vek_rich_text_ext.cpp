/*
 * Builds tagged strings by putting an opening and a closing tag around the source; the public
 * functions differ only in the tag and in how they write its value.
 */
#include "ui/text/vek_rich_text_ext.h"

#include <fmt/format.h>

namespace Vekora::Extensions::VekRichTextExt {
namespace {

std::string Wrap(std::string_view src, std::string_view tag) { return fmt::format("<{0}>{1}</{0}>", tag, src); }

std::string Wrap(std::string_view src, std::string_view tag, std::string_view value) {
    // The value stands only in the opening tag: a text at size 20 opens with size=20 and closes
    // with /size.
    return fmt::format("<{0}={1}>{2}</{0}>", tag, value, src);
}

int ToByte(float channel) { return Engine::Truncate(Engine::Clamp01(channel) * 255 + 0.5); }

}  // namespace

std::string ToBold(std::string_view src) { return Wrap(src, "b"); }
std::string ToItalic(std::string_view src) { return Wrap(src, "i"); }
std::string ToUnderline(std::string_view src) { return Wrap(src, "u"); }
std::string ToSubscript(std::string_view src) { return Wrap(src, "sub"); }
std::string ToSuperscript(std::string_view src) { return Wrap(src, "sup"); }

std::string ToColor(std::string_view src, Engine::Color value) {
    return ToColor(src, fmt::format("#{:02X}{:02X}{:02X}", ToByte(value.r), ToByte(value.g), ToByte(value.b)));
}

std::string ToColor(std::string_view src, std::string_view value) { return Wrap(src, "color", value); }
std::string ToPosition(std::string_view src, const TagValue& value) { return Wrap(src, "pos", value.text); }

std::string ToSize(std::string_view src, const TagValue& value) { return Wrap(src, "size", value.text); }
// The sign goes in front of the value, so 4 gives size=+4, while ToSizePercent puts its mark
// behind: 50 gives size=50%.
std::string ToSizeIncrement(std::string_view src, const TagValue& value) { return ToSize(src, '+' + value.text); }
std::string ToSizeDecrement(std::string_view src, const TagValue& value) { return ToSize(src, '-' + value.text); }
std::string ToSizePercent(std::string_view src, const TagValue& value) { return ToSize(src, value.text + '%'); }

}  // namespace Vekora::Extensions::VekRichTextExt
