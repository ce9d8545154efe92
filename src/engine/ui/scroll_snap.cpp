/*
 * The row is governed by `position`, from which `Arrange` derives the place of every panel. While
 * `drag` is set, the pointer moves write the position and `OnFrame` just measures its speed; after
 * the release, `OnFrame` glides towards `target`.
 */
#include "engine/ui/scroll_snap.h"

#include "engine/time/time.h"
#include "engine/ui/placement.h"

namespace Engine {
namespace {

constexpr float GlideRate = 12;        ///< A second: the way left shrinks by e to the power of this.
constexpr float SpeedSmoothing = 25;   ///< Likewise, for the measured speed of a drag.
constexpr float FlingSeconds = 0.15f;  ///< A released row is aimed where its speed would take it in this time.
constexpr float Give = 0.3f;           ///< How much of a pull beyond either end it follows.

// The exponential makes the result independent of the frame rate: two steps of half the time leave
// the same remainder as one whole step.
float Approach(float from, float to, float rate) { return Lerp(from, to, 1 - std::exp(-rate * Time::UnscaledDelta())); }

}  // namespace

void ScrollSnap::Describe(TypeOf<ScrollSnap>& type) {
    type.Base<PointerHandler>().Field("spacing", &ScrollSnap::spacing).Operation("ScrollTo", &ScrollSnap::ScrollTo);
}

Ref<SceneObject> ScrollSnap::AddToBack(const Template& panel) {
    const Ref<SceneObject> added = Instantiate(panel, GetTransform());
    Arrange();
    return added;
}

std::vector<Ref<SceneObject>> ScrollSnap::Panels() const {
    std::vector<Ref<SceneObject>> panels;
    for (const Ref<Transform>& child : GetTransform().Children()) panels.emplace_back(child->GetSceneObject());
    return panels;
}

void ScrollSnap::OnPointerDown(const Touch& touch) {
    // A second finger is ignored while one holds the row. With position 1, spacing 180 and a touch
    // 90 right of the middle, the grip is 1.5; moving that finger to 90 left gives 1.5 + 0.5 = 2.
    if (!drag) drag = Drag{touch.id, position + PanelsFromMiddle(touch.position), position};
}

void ScrollSnap::OnPointerMove(const Touch& touch) {
    if (!drag || drag->finger != touch.id) return;
    const float pulled = drag->grip - PanelsFromMiddle(touch.position);
    const auto last = static_cast<float>(Clamped(std::numeric_limits<int>::max()));
    // Between the ends both values are equal and the row follows exactly. With 4 as the last
    // index, a pull to 5 shows 4.3.
    position = Lerp(std::clamp(pulled, 0.0f, last), pulled, Give);
    Arrange();
}

void ScrollSnap::OnPointerUp(const Touch& touch) {
    if (!drag || drag->finger != touch.id) return;
    // At position 1.2 and 3 panels a second, the aim is 1.65, which rounds to panel 2.
    ScrollTo(Truncate(std::round(position + drag->speed * FlingSeconds)));
    drag.reset();
}

void ScrollSnap::OnFrame() {
    if (drag) {
        const float moved = position - std::exchange(drag->lastPosition, position);
        // A frame that takes no time would divide by zero, so the speed stays as it was.
        if (Time::UnscaledDelta() > 0)
            drag->speed = Approach(drag->speed, moved / Time::UnscaledDelta(), SpeedSmoothing);
        return;
    }
    // Clamped again because panels may have gone since `ScrollTo`.
    const auto goal = static_cast<float>(Clamped(target));
    if (position == goal) return;
    // The approach shrinks the distance but does not close it, so the last thousandth of a panel
    // is jumped.
    position = std::abs(goal - position) < 0.001f ? goal : Approach(position, goal, GlideRate);
    Arrange();
}

int ScrollSnap::Clamped(int index) const {
    // The lower bound is applied last: without panels the upper one is -1, and the result must be
    // 0.
    return std::max(std::min(index, static_cast<int>(GetTransform().Children().size()) - 1), 0);
}

float ScrollSnap::PanelsFromMiddle(Vector2 point) const {
    const std::optional<Vector2> local = Detail::Placement::Of(GetTransform()).ToLocal(point);
    return local && spacing > 0 ? local->x / spacing : 0;
}

void ScrollSnap::Arrange() {
    float fromMiddle = -position;
    for (const Ref<Transform>& panel : GetTransform().Children()) {
        const float x = fromMiddle * spacing;
        fromMiddle += 1;
        if (const Ref<RectTransform> rectangle = panel.As<RectTransform>()) {
            rectangle->SetAnchoredPosition({x, rectangle->AnchoredPosition().y});
        } else {
            panel->SetLocalPosition({x, panel->LocalPosition().y, 0});
        }
    }
}

}  // namespace Engine
