#pragma once

#include <optional>
#include <vector>

#include "engine/image/bitmap.h"
#include "engine/ui/drawing/font.h"
#include "engine/ui/text.h"

namespace Engine::Detail {

/// The glyphs of a text in their places. Lengths are in the units of the canvas, from the point of the text's rectangle
/// that it is aligned to.
struct TextLayout {
    struct Glyph {
        const GlyphShape* shape;
        Vector2 pen;
        Vector2 size;  ///< The same both ways, except in the dash of an underline.
        float slant;   ///< To the right for each unit of height.
        std::optional<Color> color;

        Rect Ink() const;
    };

    TextLayout(std::string_view text, const Text::Style& style, Vector2 room, Typeface& typeface);

    /// What `Paint` covers at that many pixels to a unit. It lies on whole pixels, and so does the first baseline.
    Rect PixelBounds(float scale) const;
    /// The whole text as one picture, so that its outline is one shape and it fades as one. `color` is taken as opaque.
    Bitmap Paint(float scale, Color color) const;

    Vector2 room;  ///< The size of the rectangle that it was made for.
    std::vector<Glyph> glyphs;
    Rect ink;
    float baseline = 0;
    float outline = 0;
    Vector2 shadow{0};
    Color outlineColor, shadowColor;
    std::size_t fingerprint = 0;  ///< Layouts that look the same have the same.
};

/// The point of a rectangle that a text is aligned to, as a fraction of it.
Vector2 AlignmentPoint(const Text::Style& style);

}  // namespace Engine::Detail
