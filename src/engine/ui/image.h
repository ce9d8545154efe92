#pragma once

#include <optional>
#include <utility>

#include "engine/image/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite times a colour, or without a sprite a plain rectangle. It stops pointers unless told otherwise.
class Image final : public Graphic {
public:
    static void Describe(TypeOf<Image>& type);

    /// How the sprite is fitted to the rectangle.
    struct Style {
        bool isSliced = false;  ///< The sprite's border keeps its size, and shrinks only when it has no room.
        float borderScale = 1;  ///< Units to a pixel of that border.
        bool keepsAspect = false;
        bool coversScreen = false;  ///< It ignores its rectangle: for a backdrop on a canvas that is only a column.
    };

    Image() : Graphic(true) {}

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value) { sprite = value; }

    /// The part that is shown, from the left, 0 to 1. A sliced image gets shorter and keeps both its ends.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    const Style& GetStyle() const { return style; }
    void SetStyle(const Style& value) { style = value; }

    /// For the drawing: whether it has changed its size since it was last drawn.
    bool NoteDrawnSize(Vector2 size) const { return std::exchange(drawnSize, size).value_or(size) != size; }

private:
    Ref<Sprite> sprite;
    float fillAmount = 1;
    Style style;
    mutable std::optional<Vector2> drawnSize;
};

}  // namespace Engine
