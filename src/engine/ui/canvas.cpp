/*
 * Fits screen canvases to the screen and works out where world canvases appear on it. Running
 * canvases stand in a roster, which they join on activation and leave on deactivation. A canvas is
 * fitted when it joins, and `FollowScreen` fits all running ones again after a change of size.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/object/per_run.h"
#include "engine/render/camera.h"
#include "engine/ui/placement.h"

namespace Engine {
namespace {

struct Canvases {
    Roster<Canvas> running;
    Vector2 fittedTo{0};
};
PerRun<Canvases> canvases;

}  // namespace

void Describe(TypeOf<CanvasMode>& type) { type.Value("Screen", CanvasMode::Screen).Value("World", CanvasMode::World); }

void Canvas::Describe(TypeOf<Canvas>& type) {
    type.OnePerObject()
        .Field("mode", &Canvas::mode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("maxAspect", &Canvas::maxAspect)
        .Field("fullSizeDistance", &Canvas::fullSizeDistance)
        .Field("minScale", &Canvas::minScale)
        .Field("maxScale", &Canvas::maxScale)
        .Field("maxDistance", &Canvas::maxDistance);
}

float Canvas::ScaleFactor() const {
    // The smaller ratio lets the whole reference size fit: 1080 x 2400 against 540 x 960 gives 2
    // and 2.5, so 2. The lower bound of 1 prevents a division by zero.
    const Vector2 ratio = Screen::Size() / max(referenceSize, Vector2(1));
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsNested() const {
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) {
        if (Detail::FindPart<Canvas>(*above)) return true;
    }
    return false;
}

Rect Canvas::Area() const {
    Vector2 size = Screen::Size() / ScaleFactor();
    // The column is never narrower than the reference, unless the screen is. With a size of 1920 x
    // 960, a limit of 0.75 and a reference width of 540, it becomes 720 wide.
    if (maxAspect > 0) size.x = std::min(size.x, std::max(size.y * maxAspect, referenceSize.x));
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

std::optional<Canvas::Projection> Canvas::Project() const {
    const Ref<Camera> camera = Camera::Shown();
    if (!camera) return {};
    const Vector3 seen = camera->WorldToScreenPoint(GetTransform().Position());
    // Written as a negation so that a depth that is not a number is refused too.
    if (!(seen.z > 0 && seen.z < maxDistance)) return {};
    return Projection{.position = seen,
                      .distance = seen.z,
                      .scale = std::max(std::min(fullSizeDistance / seen.z, maxScale), minScale),
                      .alpha = Clamp01((1 - seen.z / maxDistance) * 10)};
}

Roster<Canvas>& Canvas::Running() { return canvases->running; }

void Canvas::FollowScreen() {
    // Stores the new size and compares the old one in a single step, so later calls return here
    // until the size changes again.
    if (std::exchange(canvases->fittedTo, Screen::Size()) == Screen::Size()) return;
    Running().ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
}

void Canvas::OnActivated() {
    Running().Add(*this, amongRunning);
    FitToScreen();
}

void Canvas::OnDeactivated() { Running().Remove(amongRunning); }

void Canvas::FitToScreen() {
    if (!FillsScreen()) return;
    Transform& own = GetTransform();
    const Vector3 inherited = own.Parent() ? own.Parent()->WorldScale() : Vector3(1);
    own.SetPosition({Screen::Size() / 2.0f, 0});
    own.SetRotation(NoRotation);
    // Dividing by the parent's scale cancels it: a factor of 2 under a parent scaled by 4 gives
    // 0.5. If a parent's axis is 0 the division is impossible, and the local scale stays as it
    // was.
    if (inherited.x * inherited.y * inherited.z != 0) own.SetLocalScale(ScaleFactor() / inherited);
}

void CanvasGroup::Describe(TypeOf<CanvasGroup>& type) {
    type.OnePerObject()
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
        .Property("blocksRays", &CanvasGroup::BlocksRays, &CanvasGroup::SetBlocksRays);
}

}  // namespace Engine
