/*
 * Turns the touches of one finger into a direction and a knob position. The first press claims the
 * stick, other fingers are ignored until it is let go, and release or deactivation brings both
 * back to the middle.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/placement.h"

namespace Engine {
namespace {

float ReachOf(const Rect& rect) { return std::min(rect.width, rect.height) / 2; }

}  // namespace

void Joystick::Describe(TypeOf<Joystick>& type) {
    type.Base<PointerHandler>()
        .Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone);
}

void Joystick::OnPointerDown(const Touch& touch) {
    if (!finger) finger = touch.id;
    OnPointerMove(touch);
}

void Joystick::OnPointerMove(const Touch& touch) {
    if (finger != touch.id) return;
    const auto placed = Detail::Placement::Of(GetTransform());
    const std::optional<Vector2> local = placed.ToLocal(touch.position);
    if (!local || ReachOf(placed.rect) <= 0) return;
    // With a reach of 50, a touch 100 to the right gives 2, which is cut to 1. Shorter deflections
    // are divided by 1 and stay.
    const Vector2 deflection = (*local - placed.rect.Center()) / ReachOf(placed.rect);
    Deflect(deflection / std::max(length(deflection), 1.0f));
}

void Joystick::OnPointerUp(const Touch& touch) {
    if (finger == touch.id) Release();
}

void Joystick::Deflect(Vector2 deflection) {
    // The dead zone silences the direction alone; the knob still follows.
    direction = length(deflection) > deadZone ? deflection : Vector2(0);
    if (handle) handle->SetAnchoredPosition(deflection * ReachOf(RectOf(GetTransform())) * handleRange);
}

void Joystick::Release() {
    finger.reset();
    Deflect(Vector2(0));
}

}  // namespace Engine
