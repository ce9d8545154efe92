/*
 * Works out places on the screen by stepping from parent to child. `OfChild` is that step: it
 * places the element, then adds the fading, blocking, clipping and button look that its own
 * children inherit. `Of` repeats it down to one element from its root, while `VisitElements` sorts
 * the canvases into layers and walks each of them from the back to the front.
 */
#include "engine/ui/placement.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_snap.h"

namespace Engine::Detail {
namespace {

using Visitor = std::function<void(SceneObject&, const Placement&)>;

template <class T>
const T* FindEnabled(const Transform& transform) {
    const T* part = FindPart<T>(transform);
    return part && part->IsEnabled() ? part : nullptr;
}

Rect Overlap(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give an empty one instead of a negative size.
    const Vector2 low = max(a.Min(), b.Min()), size = max(min(a.Max(), b.Max()) - low, Vector2(0));
    return {low.x, low.y, size.x, size.y};
}

void PlaceWithin(Placement& placed, const Transform& transform) {
    Vector2 position;
    if (const auto* rectangle = FindPart<RectTransform>(transform)) {
        // Must read the parent's rectangle before the next line overwrites it.
        position = rectangle->OriginWithin(placed.rect) + rectangle->AnchoredPosition();
        placed.rect = rectangle->RectWithin(placed.rect);
    } else {
        // A plain transform has no rectangle, so its children are placed within an empty one.
        position = transform.LocalPosition();
        placed.rect = {};
    }
    // The part of the rotation within the plane is kept, so a turn out of it shows as a narrowing.
    const glm::mat3 turn = mat3_cast(transform.LocalRotation());
    const Vector3 scale = transform.LocalScale();
    // The position is in the parent's space, so it has to be converted before the axes become the
    // child's.
    placed.origin = placed.ToScreen(position);
    placed.axes = placed.axes * glm::mat2(Vector2(turn[0]) * scale.x, Vector2(turn[1]) * scale.y);
}

void PlaceCanvas(Placement& placed, const Canvas& canvas) {
    placed.isOnCanvas = true;
    placed.rect = RectOf(canvas.GetTransform());
    placed.origin = Screen::Size() / 2.0f;
    placed.canvasScale = canvas.ScaleFactor();
    placed.axes = glm::mat2(placed.canvasScale);
    if (canvas.Mode() == CanvasMode::Screen) return;

    const std::optional<Canvas::Projection> seen = canvas.Project();
    // A canvas that is out of sight gets a scale of 0, and `OfChild` then hides it because its
    // axes have no area.
    const Vector3 scale = canvas.GetTransform().LocalScale() * (seen ? seen->scale : 0);
    placed.axes = placed.axes * glm::mat2(scale.x, 0, 0, scale.y);
    if (!seen) return;
    placed.origin = seen->position;
    placed.tint.a *= seen->alpha;
}

void ApplyLook(Placement& placed, const Button::Look& look) {
    // Keeps the centre in place, and needs the axes from before scaling. At a scale of 0.9, a
    // centre at 50 moves the origin by 5 units.
    placed.origin = placed.ToScreen(placed.rect.Center() * (1 - look.scale));
    placed.axes *= look.scale;
    placed.tint = {placed.tint.r * look.brightness, placed.tint.g * look.brightness, placed.tint.b * look.brightness,
                   placed.tint.a};
}

/// Whether the canvas has a place of its own in the drawing order.
bool IsLayer(const Canvas& canvas) { return canvas.SortingOrder() != 0 || !canvas.IsNested(); }

void VisitFrom(const Transform& transform, const Placement& placed, Purpose purpose, const Visitor& visit) {
    // Ends the whole branch, since children inherit both. Pointing still reaches what has faded
    // out.
    if (!placed.isShown || (purpose == Purpose::Drawing && placed.tint.a <= 0)) return;
    visit(transform.GetSceneObject(), placed);
    for (const Ref<Transform>& child : transform.Children()) {
        if (!child->GetSceneObject().IsActive()) continue;
        const auto* canvas = FindPart<Canvas>(*child);
        // A canvas with a layer of its own is started by `VisitElements`, and would be visited
        // twice if it were entered here.
        if (!canvas || !IsLayer(*canvas)) VisitFrom(*child, placed.OfChild(*child, purpose), purpose, visit);
    }
}

}  // namespace

Placement Placement::Of(const Transform& transform, Purpose purpose) {
    if (const Ref<Transform> parent = transform.Parent()) return Of(*parent, purpose).OfChild(transform, purpose);
    return Placement{.clip = {0, 0, Screen::Size().x, Screen::Size().y}}.OfChild(transform, purpose);
}

Placement Placement::OfChild(const Transform& child, Purpose purpose) const {
    Placement placed = *this;
    const auto* canvas = FindPart<Canvas>(child);
    // A canvas inside another is placed like an ordinary element.
    if (canvas && !isOnCanvas) {
        PlaceCanvas(placed, *canvas);
    } else {
        PlaceWithin(placed, child);
    }
    // Not asked above the canvas, which sets its axes afresh: a flat transform up there must not
    // hide it.
    if (placed.isOnCanvas && determinant(placed.axes) == 0) placed.isShown = false;
    if (canvas && !canvas->IsEnabled()) placed.isShown = false;

    if (const auto* group = FindEnabled<CanvasGroup>(child)) {
        placed.tint.a *= group->Alpha();
        placed.blocksRays &= group->BlocksRays();
        placed.isInteractable &= group->IsInteractable();
    }
    // Clips add up on the way down, so an element is cut by each enabled scroller around it and by
    // its own.
    if (FindEnabled<ScrollSnap>(child)) placed.clip = Overlap(clip, placed.ScreenRect());
    // Left out for pointing, so that a button which shrinks under the finger keeps its full area.
    if (purpose == Purpose::Drawing) {
        if (const auto* button = FindEnabled<Button>(child)) ApplyLook(placed, button->CurrentLook());
    }
    return placed;
}

std::optional<Vector2> Placement::ToLocal(Vector2 screen) const {
    if (determinant(axes) == 0) return {};
    return inverse(axes) * (screen - origin);
}

Rect Placement::ToScreen(const Rect& local) const {
    // The extents of both sides added up: a square of 10 turned by 45 degrees needs a box of about
    // 14.1.
    const Vector2 size = abs(axes[0] * local.width) + abs(axes[1] * local.height);
    const Vector2 low = ToScreen(local.Center()) - size / 2.0f;
    return {low.x, low.y, size.x, size.y};
}

bool Placement::Contains(Vector2 screen) const {
    const std::optional<Vector2> local = ToLocal(screen);
    return local && rect.Contains(*local);
}

void VisitElements(Purpose purpose, const Visitor& visit) {
    struct Layer {
        std::pair<int, float> order;
        const Transform* root;
    };
    std::vector<Layer> layers;
    layers.reserve(Canvas::Running().Count());
    Canvas::Running().ForEach([&layers](const Canvas& canvas) {
        if (!IsLayer(canvas)) return;
        const auto seen = canvas.Mode() == CanvasMode::World ? canvas.Project() : std::nullopt;
        // Within one sorting order the furthest comes first: distances 8 and 3 sort as -8 and -3,
        // ahead of the 0 of screen canvases, which end up in front.
        layers.push_back({{canvas.SortingOrder(), seen ? -seen->distance : 0}, &canvas.GetTransform()});
    });
    // Stable, so that equal layers keep the order in which they were gathered.
    std::ranges::stable_sort(layers, {}, &Layer::order);
    // Starting from `Of` gives a nested layer the fading and clipping of its ancestors.
    for (const Layer& layer : layers) VisitFrom(*layer.root, Placement::Of(*layer.root, purpose), purpose, visit);
}

}  // namespace Engine::Detail
