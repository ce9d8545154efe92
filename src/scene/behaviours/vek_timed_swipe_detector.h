#pragma once

#include "engine/reactive/event.h"
#include "engine/world/behaviour.h"

namespace Vekora {

/// Reports every stroke of the first touch, however short, unless it begins on the interface or is cancelled.
class VekTimedSwipeDetector : public Engine::Behaviour {
public:
    /// With the start point, in pixels.
    Engine::Event<Engine::Vector2> OnSwipeStarted;
    /// With the start point minus the end point, and the seconds of game time between them.
    Engine::Event<Engine::Vector2, float> OnSwipe;

protected:
    void OnFrame() override;

private:
    bool isTouchUI = false;
    float touchTimeStart = 0;
    Engine::Vector2 startPos;
};

}  // namespace Vekora
