/*
 * Turns a marked-up string into a list of characters that each carry their own size, rise, colour
 * and flags. The parser walks the text once: a bracketed piece that is recognised as a tag only
 * changes the state of the open tags, and everything else becomes characters stamped with that
 * state as it then stands. A tag that is not understood, by name or by value, is therefore shown
 * as it was typed.
 */
#include "engine/ui/drawing/rich_text.h"

#include <charconv>

#include "engine/text/color_text.h"
#include "engine/text/unicode.h"

namespace Engine::Detail {
namespace {

constexpr std::size_t LongestTag = 32;
constexpr float LargestLength = 4096;

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> names[]{
        {"black", "#000000"}, {"white", "#FFFFFF"},  {"grey", "#808080"},   {"red", "#FF0000"},   {"green", "#00FF00"},
        {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"}};
    for (const auto& [name, digits] : names) {
        if (value == name) value = digits;
    }
    return ColorFromHex(value);
}

/// Units, or with "%" a share of `whole`, or with "em" a multiple of the text size.
std::optional<float> ReadLength(std::string_view value, float whole, float textSize) {
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(end - value.data());
    // The negated comparison also turns away "nan", which the number parser accepts and which
    // fails every comparison.
    if (error != std::errc() || !(std::abs(number) <= LargestLength)) return {};
    if (unit == "%") return number * whole / 100;
    if (unit == "em") return number * textSize;
    return unit.empty() || unit == "px" ? std::optional(number) : std::nullopt;
}

/// The tags that are open. They may close in any order.
class OpenTags {
public:
    OpenTags(const Text::Style& style, float width) : style(style), width(width) {}

    /// `tag` is what stands between the brackets. False when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) {
            int* const depth = DepthOf(tag);
            if (depth) ++*depth;
            return depth != nullptr;
        }
        std::string_view value = tag.substr(equals + 1);
        // The length check keeps a lone quotation mark from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        return Open(tag.substr(0, equals), value);
    }

    StyledCharacter Style(char32_t character) {
        const float size = sizes.empty() ? style.size : sizes.back();
        // Raised and lowered text may overlap, and the rises then add up: at size 40 the character
        // has size 24 and a rise of 14 - 6 = 8. The position is handed to one character and
        // cleared, so those after it simply follow on.
        return {.character = character,
                .size = raised > 0 || lowered > 0 ? size * 0.6f : size,
                .rise = size * (raised > 0 ? 0.35f : 0) - size * (lowered > 0 ? 0.15f : 0),
                .isBold = style.isBold || bold > 0,
                .isItalic = italic > 0,
                .isUnderlined = underlined > 0,
                .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                .position = std::exchange(position, {})};
    }

private:
    int* DepthOf(std::string_view name) {
        if (name == "b") return &bold;
        if (name == "i") return &italic;
        if (name == "u") return &underlined;
        if (name == "sup") return &raised;
        return name == "sub" ? &lowered : nullptr;
    }

    bool Open(std::string_view name, std::string_view value) {
        // A wrong name and an unreadable value both give nothing and fall through to the next
        // case, ending in false.
        if (const auto color = name == "color" ? ReadColor(value) : std::nullopt) {
            colors.push_back(*color);
        } else if (const auto size = name == "size" ? ReadLength(value, style.size, style.size) : std::nullopt) {
            const bool isChange = value.starts_with('+') || value.starts_with('-');
            // A signed size is a change to the style's own size, not to that of an enclosing tag,
            // so nested changes do not add up. With a style of 40, "+10" gives 50, "+50%" gives
            // 60, and "-50" is held at 1.
            sizes.push_back(std::max(*size + (isChange ? style.size : 0), 1.0f));
        } else if (const auto place = name == "pos" ? ReadLength(value, width, style.size) : std::nullopt) {
            position = place;
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::string_view name) {
        int* const depth = DepthOf(name);
        // A closing tag without an opening one is swallowed, and the depth never falls below zero.
        if (depth && *depth > 0) --*depth;
        if (name == "color" && !colors.empty()) colors.pop_back();
        if (name == "size" && !sizes.empty()) sizes.pop_back();
        return depth || name == "color" || name == "size" || name == "pos";
    }

    const Text::Style& style;
    float width;
    int bold = 0, italic = 0, underlined = 0, raised = 0, lowered = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::optional<float> position;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const Text::Style& style, float width) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags(style, width);
    for (std::size_t at = 0; at < text.size();) {
        // The end is counted from the opening bracket, and both brackets must lie within the
        // longest tag's bytes. For "<b>" it is 2, so the tag is one byte long and the walk moves
        // on by 3.
        const std::size_t end = style.isRich && text[at] == '<' ? text.substr(at, LongestTag).find('>') : text.npos;
        if (end != text.npos && tags.Apply(text.substr(at + 1, end - 1))) {
            at += end + 1;
        } else {
            characters.push_back(tags.Style(Unicode::Next(text, at)));
        }
    }
    return characters;
}

}  // namespace Engine::Detail
