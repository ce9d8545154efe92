#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/time/time.h"
#include "engine/ui/pointer.h"
#include "engine/world/call.h"

namespace Engine {

/// The calls that data has bound to something that a control reports. In a file, one call or a list of them.
struct Bindings {
    /// Makes the calls and then tells the listeners that code has added. Any of them may destroy anything; an exception
    /// from one reaches the caller and skips the rest.
    void RunWith(Event<>& listeners) const;

    std::vector<Call> calls;
};

template <>
struct Codec<Bindings> {
    static void Read(Bindings& bindings, const Json& json, Reader& reader);
    static Json Write(const Bindings&, Writer&) { return {}; }
    static void Copy(Bindings& bindings, const Bindings& original, const Remap& remap);
};

/// Clicked by a pointer that goes down and up on it. It looks pressed or locked together with everything below it, and
/// only in the drawing: transforms and colours stay free for tweens.
class Button final : public PointerHandler {
public:
    static void Describe(TypeOf<Button>& type);

    /// A locked button is dimmed, and stops pointers without responding.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }

    /// The listeners that code has added. `Clicked().Clear()` removes them all and leaves what data has bound.
    Event<>& Clicked() { return clicked; }
    /// Runs the bindings and the listeners as a click does, even when the button is locked or inactive.
    void Click() { onClick.RunWith(clicked); }

    struct Look {
        float scale, brightness;
    };
    Look CurrentLook() const;

    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerClick(const Touch& touch) override;

private:
    bool isInteractable = true;
    float pressedScale = 0.93f;
    float pressedBrightness = 0.88f;
    float lockedBrightness = 0.6f;
    Bindings onClick;
    Event<> clicked;
    int pointersHeld = 0;
    std::optional<Duration> releasedAt;  ///< Unscaled time.
};

/// Reports pointers on its object while it is running, without a look of its own.
class EventTrigger final : public PointerHandler {
public:
    static void Describe(TypeOf<EventTrigger>& type);

    Event<>& Pressed() { return pressed; }
    Event<>& Released() { return released; }
    Event<>& Clicked() { return clicked; }

    void OnPointerDown(const Touch&) override { onDown.RunWith(pressed); }
    void OnPointerUp(const Touch&) override {
        if (IsRunning()) onUp.RunWith(released);
    }
    void OnPointerClick(const Touch&) override { onClick.RunWith(clicked); }

private:
    Bindings onDown, onUp, onClick;
    Event<> pressed, released, clicked;
};

}  // namespace Engine
