/*
 * Reduces the movement of a touch to one of four directions and raises `OnSwipe`. Two positions
 * carry the gesture from frame to frame: a touch that begins resets both, later phases move
 * `fingerDownPosition`, and the distance between them decides whether there is a swipe.
 */
#include "ui/input/vek_swipe_detector.h"

#include "engine/input/input.h"

namespace Vekora::Input {
namespace {

/// A diagonal counts as horizontal.
VekSwipeDirection DirectionOf(Engine::Vector2 movement) {
    using enum VekSwipeDirection;
    if (std::abs(movement.y) > std::abs(movement.x)) return movement.y > 0 ? Up : Down;
    return movement.x > 0 ? Right : Left;
}

}  // namespace

void Describe(Engine::TypeOf<VekSwipeDirection>& type) {
    type.Value("None", VekSwipeDirection::None)
        .Value("Up", VekSwipeDirection::Up)
        .Value("Down", VekSwipeDirection::Down)
        .Value("Left", VekSwipeDirection::Left)
        .Value("Right", VekSwipeDirection::Right);
}

void VekSwipeDetector::Describe(Engine::TypeOf<VekSwipeDetector>& type) {
    type.Field("detectSwipeOnlyAfterRelease", &VekSwipeDetector::detectSwipeOnlyAfterRelease)
        .Field("minDistanceForSwipe", &VekSwipeDetector::minDistanceForSwipe);
}

void VekSwipeDetector::OnFrame() {
    using enum Engine::TouchPhase;
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        if (touch.phase == Began) {
            fingerUpPosition = fingerDownPosition = touch.position;
        } else if (touch.phase == Ended || (touch.phase == Moved && !detectSwipeOnlyAfterRelease)) {
            DetectSwipeAt(touch.position);
        }
    }
}

void VekSwipeDetector::InvokeOnSwipe(VekSwipeDirection direction) {
    OnSwipe.Raise({direction, fingerUpPosition, fingerDownPosition});
}

void VekSwipeDetector::DetectSwipeAt(Engine::Vector2 position) {
    fingerDownPosition = position;
    const Engine::Vector2 movement = fingerDownPosition - fingerUpPosition;
    // The longer axis must exceed the minimum. At the default of 20, a movement of (25, 3) is a
    // `Right` swipe, while (20, 0) is none and keeps its origin, so small steps add up over
    // frames.
    if (std::max(std::abs(movement.x), std::abs(movement.y)) <= minDistanceForSwipe) return;
    InvokeOnSwipe(DirectionOf(movement));
    // The origin moves only after the event, which reads both fields; otherwise it would carry two
    // equal positions.
    fingerUpPosition = fingerDownPosition;
}

}  // namespace Vekora::Input
