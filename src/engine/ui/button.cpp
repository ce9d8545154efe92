/*
 * Turns pointer events into a button's look and into the calls bound to it. Presses and releases
 * only update a counter and a time, from which the look is worked out whenever it is asked for.
 * Clicks run the bindings from data first and the listeners from code after them.
 */
#include "engine/ui/button.h"

namespace Engine {

void Bindings::RunWith(Event<>& listeners) const {
    for (const Call& call : calls) call();
    listeners.Raise();
}

void Codec<Bindings>::Read(Bindings& bindings, const Json& json, Reader& reader) {
    // A lone call is wrapped into a list of one, so both spellings take the same path.
    Codec<std::vector<Call>>::Read(bindings.calls, json.IsObject() ? Json(Json::Array{json}) : json, reader);
}

void Codec<Bindings>::Copy(Bindings& bindings, const Bindings& original, const Remap& remap) {
    Codec<std::vector<Call>>::Copy(bindings.calls, original.calls, remap);
}

void Button::Describe(TypeOf<Button>& type) {
    type.Base<PointerHandler>()
        .OnePerObject()
        .Property("interactable", &Button::IsInteractable, &Button::SetInteractable)
        .Field("pressedScale", &Button::pressedScale)
        .Field("pressedBrightness", &Button::pressedBrightness)
        .Field("lockedBrightness", &Button::lockedBrightness)
        .Field("onClick", &Button::onClick)
        .Operation("SetInteractable", &Button::SetInteractable);
}

Button::Look Button::CurrentLook() const {
    if (!isInteractable) return {1, lockedBrightness};
    // It goes down at once and comes up slowly, so that the briefest tap is seen.
    constexpr double secondsToRise = 0.12;
    float depth = pointersHeld > 0 ? 1 : 0;
    if (pointersHeld == 0 && releasedAt) {
        // Released 0.03 s ago, the depth is 1 - 0.03 / 0.12 = 0.75, which with a `pressedScale` of
        // 0.93 gives a scale of 0.9475.
        depth = 1 - static_cast<float>(ToSeconds(Time::Elapsed(TimeKind::Unscaled) - *releasedAt) / secondsToRise);
    }
    return {Lerp(1.0f, pressedScale, depth), Lerp(1.0f, pressedBrightness, depth)};
}

void Button::OnPointerDown(const Touch&) { ++pointersHeld; }

void Button::OnPointerUp(const Touch&) {
    // Pointers are counted so that lifting one of two fingers leaves the button down. A release
    // without a press stays at 0.
    pointersHeld = std::max(pointersHeld - 1, 0);
    releasedAt = Time::Elapsed(TimeKind::Unscaled);
}

void Button::OnPointerClick(const Touch&) {
    if (isInteractable) Click();
}

void EventTrigger::Describe(TypeOf<EventTrigger>& type) {
    type.Base<PointerHandler>()
        .Field("onDown", &EventTrigger::onDown)
        .Field("onUp", &EventTrigger::onUp)
        .Field("onClick", &EventTrigger::onClick);
}

}  // namespace Engine
