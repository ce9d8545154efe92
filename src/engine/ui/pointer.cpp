/*
 * Turns touches into calls on controls. A new touch looks for the frontmost element that stops it,
 * climbs to the nearest object with running handlers and is kept in `presses` under its id. Moves
 * and the end go to those same handlers wherever the finger is by then, unless a drag is handed to
 * an ancestor. Began, moved and over are checked in that order, so a touch that does all three at
 * once still gets each call.
 */
#include "engine/ui/pointer.h"

#include <map>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"

namespace Engine {
namespace {

using Detail::Placement;
using Handlers = std::vector<Ref<PointerHandler>>;
using Hook = void (PointerHandler::*)(const Touch&);

/// A pointer that is held on a control.
struct Press {
    Ref<SceneObject> object;
    Handlers handlers;
    Vector2 start;
    bool hasStrayed = false;
};
PerRun<std::map<int, Press>> presses;

/// How far a finger may wander and still be tapping, in pixels.
float TapRadius() { return 0.02f * std::min(Screen::Size().x, Screen::Size().y); }

// An element stops a pointer through a running graphic that blocks or a running handler, so a
// control needs no picture to be hit.
bool StopsPointer(const SceneObject& object, const Placement& placed, Vector2 point) {
    if (!placed.blocksRays || !placed.clip.Contains(point)) return false;
    const auto* image = Detail::FindPart<Image>(object.GetTransform());
    // Such an image ignores its rectangle, so the point need not lie within it, though the clip
    // still applies.
    if (image && image->IsRunning() && image->BlocksRays() && image->GetStyle().coversScreen) return true;
    return placed.Contains(point) && std::ranges::any_of(object.Components(), [](const Component* component) {
               if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
                   return graphic->IsRunning() && graphic->BlocksRays();
               }
               const auto* handler = dynamic_cast<const PointerHandler*>(component);
               return handler && handler->IsRunning();
           });
}

/// The running controls of the nearest object, from `from` up, that has any.
Press FindControls(Ref<Transform> from, bool mustTakeOverDrags = false) {
    // Objects whose handlers are all stopped, or do not take over drags when that is asked for,
    // are passed over.
    for (; from; from = from->Parent()) {
        Handlers handlers = from->GetSceneObject().GetComponents<PointerHandler>();
        std::erase_if(handlers, [=](const Ref<PointerHandler>& handler) {
            return !handler->IsRunning() || (mustTakeOverDrags && !handler->TakesOverDrags());
        });
        if (!handlers.empty()) return {from->GetSceneObject(), std::move(handlers)};
    }
    return {};
}

Press ControlsAt(Vector2 point) {
    const Ref<SceneObject> element = Pointer::ElementAt(point);
    return element ? FindControls(element->GetTransform()) : Press();
}

bool Responds(const Ref<SceneObject>& object) {
    if (!object || !object->IsActive()) return false;
    const Placement placed = Placement::Of(object->GetTransform());
    return placed.isShown && placed.blocksRays && placed.isInteractable;
}

void Send(const Press& press, Hook hook, const Touch& touch, bool reachesStopped = false) {
    for (const Ref<PointerHandler>& handler : press.handlers) {
        // A release also goes to handlers that stopped while held, so that they can let go.
        if (!handler || (!handler->IsRunning() && !reachesStopped)) continue;
        Log::Guarded(handler, [&] { (*handler.*hook)(touch); });
    }
}

void Begin(const Touch& touch) {
    Press press = ControlsAt(touch.position);
    // `ElementAt` does not ask whether an element is interactable. A disabled control therefore
    // swallows the touch instead of letting it through to what lies behind.
    if (!Responds(press.object)) return;
    press.start = touch.position;
    Send((*presses)[touch.id] = std::move(press), &PointerHandler::OnPointerDown, touch);
}

void HandOverDrag(Press& press, const Touch& touch) {
    Press taker = press.object ? FindControls(press.object->GetTransform(), true) : Press();
    // The search starts at the held object itself, so a control that takes over drags keeps its
    // own. Without a taker the press stays as it is.
    if (taker.object == press.object || !Responds(taker.object)) return;
    Send(press, &PointerHandler::OnPointerUp, touch, /*reachesStopped=*/true);
    press.object = taker.object;
    press.handlers = std::move(taker.handlers);
    Touch asItBegan = touch;
    // The taker hears of the press where it began. If that was at 100 and the finger is at 130, it
    // gets down at 100 and then the move to 130, missing nothing of the drag.
    asItBegan.position = press.start;
    Send(press, &PointerHandler::OnPointerDown, asItBegan);
}

void Move(Press& press, const Touch& touch) {
    // Happens once in a press, and coming back does not undo it. On a screen of 1080 by 1920 the
    // radius is 21.6 pixels.
    if (!press.hasStrayed && distance(touch.position, press.start) > TapRadius()) {
        press.hasStrayed = true;
        HandOverDrag(press, touch);
    }
    Send(press, &PointerHandler::OnPointerMove, touch);
}

void End(const Press& press, const Touch& touch) {
    // A tap counts even if the control has shaken itself out from under the finger.
    const bool isClick = touch.phase == TouchPhase::Ended && Responds(press.object) &&
                         (!press.hasStrayed || ControlsAt(touch.position).object == press.object);
    // The click was decided before this call, because a handler may move or hide the control. A
    // cancelled touch gets the release without a click.
    Send(press, &PointerHandler::OnPointerUp, touch, /*reachesStopped=*/true);
    if (isClick) Send(press, &PointerHandler::OnPointerClick, touch);
}

}  // namespace

void PointerHandler::Describe(TypeOf<PointerHandler>& type) { type.Abstract(); }

Ref<SceneObject> Pointer::ElementAt(Vector2 point) {
    Ref<SceneObject> frontmost;
    Detail::VisitElements(Detail::Purpose::Pointing, [&](SceneObject& object, const Placement& placed) {
        // Visits go from back to front, so the last match is the frontmost.
        if (StopsPointer(object, placed, point)) frontmost = object;
    });
    return frontmost;
}

void Detail::DeliverPointerEvents() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        const auto held = presses->find(touch.id);
        // The touch began where nothing responded, and is ignored until it ends.
        if (held == presses->end()) continue;
        if (touch.delta != Vector2(0)) Move(held->second, touch);
        // The press leaves the map before its handlers run, so they no longer find it held.
        if (touch.IsOver()) End(presses->extract(held).mapped(), touch);
    }
}

}  // namespace Engine
