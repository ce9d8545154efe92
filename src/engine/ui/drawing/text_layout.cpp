/*
 * Turns a styled text into placed glyphs, and those into one bitmap. The constructor has the tags
 * parsed, lets the typesetter break lines until they fit, and converts its lines and pens into
 * glyphs, an ink box and a fingerprint. Typesetting is done at full size, and the shrink factor is
 * applied on the way out. Painting starts from the finished glyphs: it first measures each pixel's
 * distance to them, then lays shadow, outline and fill over each other. Heights grow upwards
 * throughout.
 */
#include "engine/ui/drawing/text_layout.h"

#include "engine/ui/drawing/fingerprint.h"
#include "engine/ui/drawing/rich_text.h"

namespace Engine::Detail {
namespace {

// Fractions of the text size. Capitals and digits are 0.7 high, which puts them in the middle of their line.
constexpr float Ascent = 0.95f, Descent = 0.25f;
// Tab stops follow the size of the text, not of the character: at size 10 they are 20 units apart.
constexpr float TabWidth = 2, ItalicSlant = 0.2f;

// The search takes the first factor below the limit whether it fits or not. That is 0.96 to the
// 40th, about 0.195, so a text is set at most 41 times.
constexpr float ShrinkStep = 0.96f, SmallestShrink = 0.2f;

// Control characters count as blank too. A no-break space lies above this range and so holds its
// words together.
bool IsBlank(char32_t character) { return character <= U' '; }

/// Sets characters into lines at a fraction of their size.
class Typesetter {
public:
    // Characters from `first` up to but not including `end`. `width` reaches to the last visible
    // character, and `size` is that of the largest one.
    struct Line {
        std::size_t first, end;
        float width, size;
    };

    // `pens` takes its length from the member `characters`, so that one must stay declared before
    // it.
    Typesetter(std::vector<StyledCharacter> styled, float textSize, Typeface& typeface)
        : characters(std::move(styled)), pens(characters.size()), textSize(textSize), typeface(typeface) {}

    /// Breaks at line feeds, and before a word that would pass `limit`. Lengths are those at full size.
    void Set(float limit) {
        lines.clear();
        hasSplitWord = false;
        // Each line takes at least one character, so this ends. A line feed at the very end of the
        // text opens no further line.
        for (std::size_t next = 0; next < characters.size();) next = SetLine(next, limit);
    }

    /// Without the blank above the first line and below the last, which may be cut off.
    bool Fits(Vector2 room) const {
        // Needed even after wrapping, since one character can be wider than the room, and without
        // wrapping nothing limits a line.
        const bool isTooWide = std::ranges::any_of(lines, [&](const Line& line) { return line.width > room.x; });
        // A split word counts as not fitting, so shrinking goes on until words are whole. Two
        // lines of size 10 are 24 high, count as 22 here and fit a room of 23.
        return !hasSplitWord && !isTooWide && Height() - 0.2f * textSize <= room.y;
    }

    float Height() const {
        float height = 0;
        for (const Line& line : lines) height += line.size * (Ascent + Descent);
        return height;
    }

    Font& FontOf(const StyledCharacter& styled) const { return styled.isBold ? typeface.bold : typeface.regular; }

    // A tab has no advance of its own; `SetLine` moves the pen to the next stop.
    float AdvanceOf(const StyledCharacter& styled) const {
        return styled.character < U' ' ? 0 : FontOf(styled).Advance(styled.character) * styled.size;
    }

    std::vector<StyledCharacter> characters;
    std::vector<float> pens;  ///< Where each character starts on its line.
    std::vector<Line> lines;

private:
    /// Returns where the next line starts.
    std::size_t SetLine(std::size_t first, float limit) {
        Line line{first, first, 0, 0};
        // The line as it was before the current word, to fall back on when that word does not fit.
        std::optional<Line> beforeWord;
        float pen = 0;
        for (; line.end < characters.size(); ++line.end) {
            const StyledCharacter& styled = characters[line.end];
            const StyledCharacter* before = line.end > first ? &characters[line.end - 1] : nullptr;
            if (styled.character == U'\n') {
                // An empty line has nothing but its line feed to take a height from.
                if (!before) line.size = styled.size;
                // The line feed is stepped over and belongs to neither line.
                return lines.emplace_back(line).end + 1;
            }
            // A set position replaces both the pen and the kerning. It may lead backwards, which
            // is why the width below is a maximum.
            pens[line.end] = styled.position.value_or(pen + (before ? KerningOf(*before, styled) : 0));
            pen = pens[line.end] + AdvanceOf(styled);
            // With stops every 20 units a pen at 25 goes to 40, and so does one exactly at 20.
            if (styled.character == U'\t') pen = (std::floor(pen / (TabWidth * textSize)) + 1) * TabWidth * textSize;

            // Blanks neither break a line nor widen it, so trailing spaces may hang past the limit
            // without disturbing the alignment.
            if (!IsBlank(styled.character)) {
                if (before && IsBlank(before->character) && line.width > 0) beforeWord = line;
                // A line without visible width accepts its character however narrow the limit is;
                // otherwise the same line would be tried forever.
                if (pen > limit && line.width > 0) {
                    // Without an earlier word the break falls inside this one. In "ab cd", if `d`
                    // is too far, the line ends before `c` and keeps the space.
                    hasSplitWord |= !beforeWord;
                    return lines.emplace_back(beforeWord.value_or(line)).end;
                }
                line.width = std::max(line.width, pen);
            }
            // Comes after the break, so that a character moved to the next line does not make this
            // one taller.
            line.size = std::max(line.size, styled.size);
        }
        return lines.emplace_back(line).end;
    }

    float KerningOf(const StyledCharacter& left, const StyledCharacter& right) const {
        // Kerning belongs to one font at one size. Italics do not matter, as they are the same
        // shapes slanted.
        const bool isOneRun = left.isBold == right.isBold && left.size == right.size;
        if (!isOneRun || IsBlank(left.character) || IsBlank(right.character)) return 0;
        return FontOf(left).Kerning(left.character, right.character) * left.size;
    }

    float textSize;
    Typeface& typeface;
    bool hasSplitWord = false;
};

Rect Around(Vector2 low, Vector2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

/// A dash under a character, long enough for its round ends to lie within those of its neighbours.
TextLayout::Glyph Underline(TextLayout::Glyph glyph, Font& font, float advance) {
    glyph.shape = &font.Shape(U'_');
    const float overlap = 0.06f * glyph.size.y;
    // An advance of 5 at size 10 gives an overlap of 0.6 on both sides and a dash 6.2 long.
    glyph.size.x = (advance + 2 * overlap) / glyph.shape->Ink().width;
    // Takes off the stretched left bearing, so that the ink starts exactly one overlap before the
    // character.
    glyph.pen -= Vector2(overlap + glyph.shape->Ink().x * glyph.size.x, overlap);
    glyph.slant = 0;
    return glyph;
}

/// A colour multiplied by its opacity.
struct Layered {
    float r = 0, g = 0, b = 0, a = 0;

    // Blends over what is there. White at half coverage over nothing gives 0.5 in all four, and
    // `ToPixel` divides the colour back to 1.
    void Cover(const Color& color, float coverage) {
        const float share = color.a * coverage;
        r += (color.r - r) * share;
        g += (color.g - g) * share;
        b += (color.b - b) * share;
        a += (1 - a) * share;
    }

    Pixel ToPixel() const {
        // Nothing was painted, and dividing by this opacity would be meaningless.
        if (!(a > 0)) return {};
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
        const float undo = 1 / a;
        return {byte(r * undo), byte(g * undo), byte(b * undo), byte(a)};
    }
};

}  // namespace

Vector2 AlignmentPoint(const Text::Style& style) {
    // The vertical value counts from the top, so 0 becomes 1, the upper edge.
    return Vector2(static_cast<int>(style.alignment), 2 - static_cast<int>(style.verticalAlignment)) / 2.0f;
}

Rect TextLayout::Glyph::Ink() const {
    // A slant moves each edge by its own height: at 0.2, a top 7 units above the baseline goes 1.4
    // to the right.
    const Vector2 low = shape->Ink().Min() * size, high = shape->Ink().Max() * size;
    return Around(pen + low + Vector2(low.y * slant, 0), pen + high + Vector2(high.y * slant, 0));
}

TextLayout::TextLayout(std::string_view text, const Text::Style& style, Vector2 room, Typeface& typeface)
    : room(room), outlineColor(style.outlineColor), shadowColor(style.shadowColor) {
    // Also true for a size that is not a number. The layout then stays without glyphs.
    if (!(style.size > 0)) return;
    Typesetter setter(ParseRichText(text, style, room.x), style.size, typeface);
    // A side of zero or less sets no limit.
    const Vector2 limit(room.x > 0 ? room.x : Infinity, room.y > 0 ? room.y : Infinity);
    float shrink = 1;
    for (;; shrink *= ShrinkStep) {
        // The room grows instead of the characters shrinking: at a factor of 0.8, a width of 100
        // is set as 125.
        setter.Set(style.wraps ? limit.x / shrink : Infinity);
        if (!style.shrinksToFit || shrink < SmallestShrink || setter.Fits(limit / shrink)) break;
    }
    outline = std::max(style.outline, 0.0f) * shrink;
    shadow = style.shadow * shrink;

    const Vector2 alignment = AlignmentPoint(style);
    // The top of the first line above the alignment point: 12 for a centred text 24 high, 0 for
    // one aligned to the top.
    float y = setter.Height() * (1 - alignment.y);
    for (const Typesetter::Line& line : setter.lines) {
        y -= line.size * Ascent;
        if (line.first == 0) baseline = y * shrink;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const StyledCharacter& styled = setter.characters[i];
            if (styled.character < U' ') continue;
            Font& font = setter.FontOf(styled);
            const Glyph glyph{&font.Shape(styled.character),
                              Vector2(setter.pens[i] - line.width * alignment.x, y + styled.rise) * shrink,
                              Vector2(styled.size * shrink), styled.isItalic ? ItalicSlant : 0, styled.color};
            // A space has no ink, but its underline is still drawn.
            if (glyph.shape->Ink().width > 0) glyphs.push_back(glyph);
            if (styled.isUnderlined) glyphs.push_back(Underline(glyph, font, setter.AdvanceOf(styled) * shrink));
        }
        y -= line.size * Descent;
    }

    // The shapes enter by address, so the value means nothing outside this run. The colour given
    // to `Paint` is not part of it.
    fingerprint = Fingerprint(0, outline, outlineColor, shadow, shadowColor, baseline);
    for (const Glyph& glyph : glyphs) {
        const Rect own = glyph.Ink();
        // The first glyph replaces the initial box, which would otherwise count as ink.
        ink = &glyph == glyphs.data() ? own : Around(min(ink.Min(), own.Min()), max(ink.Max(), own.Max()));
        fingerprint = Fingerprint(fingerprint, reinterpret_cast<std::uintptr_t>(glyph.shape), glyph.pen, glyph.size,
                                  glyph.slant, glyph.color.value_or(Color{-1}));
    }
}

Rect TextLayout::PixelBounds(float scale) const {
    const Vector2 onBaseline(0, baseline * scale), offset = round(shadow * scale);
    // Rounding is done relative to the first baseline, which therefore falls between two pixel
    // rows. The half pixel leaves room for the soft edge, and the shadow widens just the sides it
    // falls on.
    const Vector2 low = (ink.Min() - outline) * scale + min(offset, Vector2(0)) - onBaseline;
    const Vector2 high = (ink.Max() + outline) * scale + max(offset, Vector2(0)) - onBaseline;
    return Around(floor(low - 0.5f) + onBaseline, ceil(high + 0.5f) + onBaseline);
}

Bitmap TextLayout::Paint(float scale, Color color) const {
    const Rect bounds = PixelBounds(scale);
    Bitmap bitmap(Truncate(std::round(bounds.width)), Truncate(std::round(bounds.height)));
    const int width = bitmap.Width(), height = bitmap.Height();
    const float edge = outline * scale;
    color.a = 1;

    // First the distance from each pixel to the nearest glyph, in pixels.
    struct Nearest {
        float distance = Infinity;
        const Color* color = nullptr;
    };
    // One field for all glyphs, so that overlapping outlines merge and each pixel takes the colour
    // of its nearest glyph.
    std::vector<Nearest> nearest(bitmap.Pixels().size());
    for (const Glyph& glyph : glyphs) {
        const Rect own = glyph.Ink();
        // Pixels further out than the outline and half a pixel would get no coverage from this
        // glyph.
        const glm::ivec2 low = max(floor(own.Min() * scale - bounds.Min() - edge - 0.5f), Vector2(0));
        const glm::ivec2 high = min(ceil(own.Max() * scale - bounds.Min() + edge + 0.5f), Vector2(width, height));
        // The half pixel makes the samples fall on pixel centres.
        const Vector2 pen = glyph.pen * scale - bounds.Min() - 0.5f, size = glyph.size * scale;
        for (int y = low.y; y < high.y; ++y) {
            const float up = static_cast<float>(y) - pen.y;
            // Slanting the sample point back lets upright shapes serve for italics.
            Vector2 point = Vector2(static_cast<float>(low.x) - pen.x - up * glyph.slant, up) / size;
            for (int x = low.x; x < high.x; ++x, point.x += 1 / size.x) {
                const float distance = glyph.shape->DistanceAt(point) * size.y;
                Nearest& pixel = nearest[y * width + x];
                if (distance < pixel.distance) pixel = {distance, glyph.color ? &*glyph.color : &color};
            }
        }
    }

    // Then the shadow, the outline and the glyphs, each over the one before.
    const glm::ivec2 offset = round(shadow * scale);
    const bool hasShadow = offset != glm::ivec2(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Layered layered;
            const int casterX = x - offset.x, casterY = y - offset.y;
            if (hasShadow && casterX >= 0 && casterX < width && casterY >= 0 && casterY < height) {
                // The outline casts a shadow too. With an edge of 2, coverage falls from 1 at
                // distance 1.5 to 0 at 2.5.
                const float coverage = edge + 0.5f - nearest[casterY * width + casterX].distance;
                if (coverage > 0) layered.Cover(shadowColor, std::min(coverage, 1.0f));
            }
            const Nearest& own = nearest[y * width + x];
            const float coverage = 0.5f - own.distance;
            if (edge > 0 && coverage + edge > 0) layered.Cover(outlineColor, std::min(coverage + edge, 1.0f));
            // Coverage means that some glyph set the distance, and the colour was set with it, so
            // the pointer is not null.
            if (coverage > 0) layered.Cover(*own.color, std::min(coverage, 1.0f));
            bitmap.At(x, y) = layered.ToPixel();
        }
    }
    return bitmap;
}

}  // namespace Engine::Detail
