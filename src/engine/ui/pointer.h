#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/behaviour.h"

namespace Engine {

/// A control. A press on its rectangle, or on an element below it that has no control of its own, goes to the running
/// controls of its object. A control that has had `OnPointerDown` gets `OnPointerUp` for as long as it exists.
class PointerHandler : public Behaviour {
public:
    static void Describe(TypeOf<PointerHandler>& type);

    virtual void OnPointerDown(const Touch&) {}
    virtual void OnPointerMove(const Touch&) {}
    /// The pointer was lifted or cancelled, or a control further up has taken it as a drag.
    virtual void OnPointerUp(const Touch&) {}
    /// After `OnPointerUp`, when the pointer was lifted on the control or where it went down.
    virtual void OnPointerClick(const Touch&) {}

    /// Whether it takes over a pointer that went down on a control below it, once that pointer moves.
    virtual bool TakesOverDrags() const { return false; }

protected:
    PointerHandler() = default;
};

namespace Pointer {

/// The frontmost element that stops a pointer at that point of the screen; empty when there is none.
Ref<SceneObject> ElementAt(Vector2 point);
inline bool IsOverInterface(Vector2 point) { return bool(ElementAt(point)); }
/// For the first touch, or else the mouse.
inline bool IsOverInterface() { return IsOverInterface(Input::MousePosition()); }

}  // namespace Pointer

namespace Detail {
/// Turns this frame's touches into calls of the controls.
void DeliverPointerEvents();
}  // namespace Detail

}  // namespace Engine
