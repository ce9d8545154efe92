#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/maths/maths.h"
#include "engine/text/number_text.h"

/// Wraps a text in the tags that `Engine::Text` understands. Nothing is checked or escaped, so the calls nest.
namespace Vekora::Extensions::VekRichTextExt {

/// The value of a tag: a number, or a text that is taken as it is.
struct TagValue {
    TagValue(int number) : text(std::to_string(number)) {}
    TagValue(float number) : text(Engine::NumberText::General(number)) {}
    TagValue(const char* value) : text(value) {}
    TagValue(std::string value) : text(std::move(value)) {}

    std::string text;
};

std::string ToBold(std::string_view src);
std::string ToItalic(std::string_view src);
std::string ToUnderline(std::string_view src);
std::string ToSubscript(std::string_view src);
std::string ToSuperscript(std::string_view src);

/// The opacity is dropped.
std::string ToColor(std::string_view src, Engine::Color value);
std::string ToColor(std::string_view src, std::string_view value);
std::string ToPosition(std::string_view src, const TagValue& value);

std::string ToSize(std::string_view src, const TagValue& value);
std::string ToSizeIncrement(std::string_view src, const TagValue& value);
std::string ToSizeDecrement(std::string_view src, const TagValue& value);
std::string ToSizePercent(std::string_view src, const TagValue& value);

/// These two only append their character.
inline std::string ToTab(std::string_view src) { return std::string(src) + '\t'; }
inline std::string ToLineFeed(std::string_view src) { return std::string(src) + '\n'; }

}  // namespace Vekora::Extensions::VekRichTextExt
