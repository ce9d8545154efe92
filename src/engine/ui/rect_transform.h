#pragma once

#include <optional>

#include "engine/world/transform.h"

namespace Engine {

/// The common ways to attach a rectangle to its parent's: to one point, along one edge or line, or all around.
// clang-format off
enum class Anchor {
    BottomLeft, Bottom,     BottomRight, BottomEdge,
    Left,       Center,     Right,       Row,
    TopLeft,    Top,        TopRight,    TopEdge,
    LeftEdge,   Column,     RightEdge,   Fill,
};
// clang-format on
void Describe(TypeOf<Anchor>& type);

/// The transform of an interface element: a rectangle that is attached to its parent's rectangle. Lengths are in the
/// units of the canvas; below a screen canvas, world positions are screen pixels.
class RectTransform final : public Transform {
public:
    static void Describe(TypeOf<RectTransform>& type);

    /// Two corners as fractions of the parent's rectangle. Along an axis on which they differ it stretches.
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    /// The point that it is placed by and that it turns and scales about, as a fraction of its own rectangle.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    /// Sets both anchors, and the pivot to match.
    void SetAnchor(Anchor anchor);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return Offset(); }
    void SetAnchoredPosition(Vector2 value) { SetOffset({value, Offset().z}); }
    /// Its size less that of the span between the anchors: simply its size when it does not stretch.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    /// Keeps that far from the anchors (left, bottom, right, top) along the axes on which it stretches.
    void SetMargins(Vector4 margins);

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;
    /// The same when the parent's rectangle is known already.
    Rect RectWithin(const Rect& parentRect) const;
    /// The point of the parent's space that the anchored position is measured from.
    Vector2 OriginWithin(const Rect& parentRect) const;

    /// The box around it on the screen, in pixels.
    Rect ScreenRect() const;
    /// Never when it is scaled to nothing.
    bool ContainsScreenPoint(Vector2 point) const;

protected:
    Vector3 LocalOrigin() const override;

private:
    void Change(Vector2& field, Vector2 value);

    Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
};

/// The rectangle of any transform in its own space: the area of a screen canvas, that of a rectangle transform, or
/// else an empty one.
Rect RectOf(const Transform& transform);

}  // namespace Engine
