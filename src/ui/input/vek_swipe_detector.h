#pragma once

#include "engine/reactive/event.h"
#include "engine/world/behaviour.h"

namespace Vekora::Input {

enum class VekSwipeDirection { None, Up, Down, Left, Right };
void Describe(Engine::TypeOf<VekSwipeDirection>& type);

/// Positions are screen pixels. Mind the names: the swipe ran from `EndPosition` to `StartPosition`.
struct VekSwipeData {
    VekSwipeDirection Direction = VekSwipeDirection::None;
    Engine::Vector2 EndPosition;    ///< Where the touch began, or where its previous swipe was recognised.
    Engine::Vector2 StartPosition;  ///< Where this one was.
};

/// Turns the movement of touches into swipes in four directions. A long drag makes several, unless only the release
/// counts. It follows one gesture: several fingers at once disturb each other.
class VekSwipeDetector : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekSwipeDetector>& type);

    Engine::Event<VekSwipeData> OnSwipe;

protected:
    void OnFrame() override;
    void InvokeOnSwipe(VekSwipeDirection direction);

private:
    void DetectSwipeAt(Engine::Vector2 position);

    bool detectSwipeOnlyAfterRelease = false;
    float minDistanceForSwipe = 20;      ///< Pixels along one axis; a swipe is longer than this.
    Engine::Vector2 fingerDownPosition;  ///< The latest point of the touch.
    Engine::Vector2 fingerUpPosition;    ///< The point that the movement is measured from.
};

}  // namespace Vekora::Input
