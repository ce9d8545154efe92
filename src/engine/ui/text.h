#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace Engine {

namespace Detail {
struct TextLayout;
}

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
void Describe(TypeOf<HorizontalAlignment>& type);
void Describe(TypeOf<VerticalAlignment>& type);

/// A label. It may reach beyond its rectangle, and lets pointers through unless told otherwise. It is laid out only
/// when it is drawn, so setting it is cheap. docs/interface.md lists the tags that it understands.
class Text final : public Graphic {
public:
    static void Describe(TypeOf<Text>& type);

    /// Lengths are in the units of the canvas.
    struct Style {
        float size = 28;
        bool isBold = true;
        HorizontalAlignment alignment = HorizontalAlignment::Center;
        VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
        bool wraps = false;
        bool shrinksToFit = false;  ///< Its outline and its shadow shrink with it.
        bool isRich = true;         ///< When off, tags are shown as they are written.
        float outline = 0;
        Color outlineColor{0, 0, 0, 1};
        Vector2 shadow{0};  ///< How far the shadow lies from the text; there is none at (0, 0).
        Color shadowColor{0, 0, 0, 0.35f};

        bool operator==(const Style&) const = default;
    };

    Text() : Graphic(false) {}

    /// UTF-8.
    const std::string& Value() const { return value; }
    void SetValue(std::string_view text);

    const Style& GetStyle() const { return style; }
    void SetStyle(const Style& changed);

    /// Where the drawing keeps the placed glyphs. It is emptied whenever they change.
    std::shared_ptr<const Detail::TextLayout>& LayoutCache() const { return layout; }

private:
    std::string value;
    Style style;
    mutable std::shared_ptr<const Detail::TextLayout> layout;
};

}  // namespace Engine
