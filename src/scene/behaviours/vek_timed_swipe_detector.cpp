/*
 * Turns the first touch into a start event and, when it lifts, a swipe event. What its first frame
 * finds is kept in fields until then, including whether it began on the interface, which silences
 * the whole touch.
 */
#include "scene/behaviours/vek_timed_swipe_detector.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/pointer.h"

namespace Vekora {

using namespace Engine;

void VekTimedSwipeDetector::OnFrame() {
    const Touch* touch = Input::FirstTouch();
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        isTouchUI = Pointer::IsOverInterface(touch->position);
        if (isTouchUI) return;
        touchTimeStart = Time::Now();
        startPos = touch->position;
        OnSwipeStarted.Raise(startPos);
    } else if (touch->phase == TouchPhase::Ended && !isTouchUI) {
        // A stroke from (100, 200) to (160, 200) gives (-60, 0), so the vector points against the
        // movement.
        OnSwipe.Raise(startPos - touch->position, Time::Now() - touchTimeStart);
    }
}

}  // namespace Vekora
