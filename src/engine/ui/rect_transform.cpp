/*
 * Rectangles are worked out on demand and not stored: `RectOf` climbs from parent to parent until
 * it meets a canvas that fills the screen, or a transform without a rectangle, and `RectWithin`
 * applies the anchors on the way back down. The setters therefore keep just fractions and lengths.
 * `SetAnchor` and `SetMargins` are shorthands that are translated into those same fields.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace Engine {
namespace {

Rect ParentRect(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? RectOf(*parent) : Rect();
}

/// The getter of a shorthand for files, which a copy has no need to carry.
template <class T>
std::optional<T> NotKept(const RectTransform&) {
    return {};
}

}  // namespace

void Describe(TypeOf<Anchor>& type) {
    int number = 0;
    // The running number becomes the enum value, so the names must stand in the order of the enum:
    // "Fill", the sixteenth, gets 15.
    for (const char* name : {"BottomLeft", "Bottom", "BottomRight", "BottomEdge", "Left", "Center", "Right", "Row",
                             "TopLeft", "Top", "TopRight", "TopEdge", "LeftEdge", "Column", "RightEdge", "Fill"}) {
        type.Value(name, Anchor{number++});
    }
}

void RectTransform::Describe(TypeOf<RectTransform>& type) {
    type.Base<Transform>()
        .Property("anchor", &NotKept<Anchor>,
                  [](RectTransform& self, std::optional<Anchor> anchor) {
                      // An empty value, which is what `NotKept` returns, changes nothing. The
                      // state itself is carried by the properties from "anchorMin" on.
                      if (anchor) self.SetAnchor(*anchor);
                  })
        .Property("margins", &NotKept<Vector4>,
                  [](RectTransform& self, std::optional<Vector4> margins) {
                      if (!margins) return;
                      // Margins are converted with the anchors of this moment, so these have to be
                      // set before. Stretching along one axis is enough to pass, and `SetMargins`
                      // skips the other.
                      if (self.anchorMin == self.anchorMax) throw JsonError("give an anchor that stretches first");
                      self.SetMargins(*margins);
                  })
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("at", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::SetAnchor(Anchor anchor) {
    // The enum is a table of four by four: start, middle, end and stretched along each axis.
    const glm::ivec2 cell(static_cast<int>(anchor) % 4, static_cast<int>(anchor) / 4);
    for (int axis = 0; axis < 2; ++axis) {
        // `TopEdge` is 11, which gives column 3 and row 2: it stretches along x, with anchors 0
        // and 1 and pivot 0.5, while along y both anchors and the pivot are 1.
        const bool stretches = cell[axis] == 3;
        pivot[axis] = stretches ? 0.5f : static_cast<float>(cell[axis]) / 2;
        anchorMin[axis] = stretches ? 0 : pivot[axis];
        anchorMax[axis] = stretches ? 1 : pivot[axis];
    }
    Invalidate();
}

void RectTransform::SetMargins(Vector4 margins) {
    Vector2 position = AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        sizeDelta[axis] = -margins[axis] - margins[axis + 2];
        // The position leads to the pivot, not to the edge, hence the share of the size. With
        // anchors 0 and 1, pivot 0.5, left 10 and right 30, the size delta is -40 and the position
        // -10; in a parent 200 wide that spans 10 to 170.
        position[axis] = margins[axis] + sizeDelta[axis] * pivot[axis];
    }
    SetAnchoredPosition(position);
}

Rect RectTransform::GetRect() const { return RectOf(*this); }

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    // The lower left corner lies at minus the pivot's share of the size, which puts the pivot at
    // the origin: 100 wide with pivot 0.5 starts at -50.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::OriginWithin(const Rect& parentRect) const {
    // The pivot also chooses the point between the anchors. A parent from -100 to 100 with anchors
    // 0 and 1 and pivot 0.25 gives -50.
    return parentRect.Min() + parentRect.Size() * mix(anchorMin, anchorMax, pivot);
}

Rect RectTransform::ScreenRect() const { return Detail::Placement::Of(*this).ScreenRect(); }
bool RectTransform::ContainsScreenPoint(Vector2 point) const { return Detail::Placement::Of(*this).Contains(point); }

Vector3 RectTransform::LocalOrigin() const { return {OriginWithin(ParentRect(*this)), 0}; }

void RectTransform::Change(Vector2& field, Vector2 value) {
    field = value;
    Invalidate();
}

Rect RectOf(const Transform& transform) {
    const auto* canvas = Detail::FindPart<Canvas>(transform);
    // This comes first, so a canvas that fills the screen ends the climb even if its transform has
    // a rectangle of its own. Another canvas is treated like any element.
    if (canvas && canvas->FillsScreen()) return canvas->Area();
    const auto* rectangle = Detail::FindPart<RectTransform>(transform);
    return rectangle ? rectangle->RectWithin(ParentRect(transform)) : Rect();
}

}  // namespace Engine
