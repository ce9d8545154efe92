#pragma once

#include "engine/tween/tween.h"
#include "engine/world/behaviour.h"

namespace Vekora::UI {

/// Makes its object hop while it is running, in game time. Each hop starts from wherever the object is.
class VekBounceEffect : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekBounceEffect>& type);

    /// Seconds for one hop, up and down.
    virtual float BounceTime() const { return bounceTime; }
    virtual void SetBounceTime(float value) { bounceTime = value; }
    /// World units.
    virtual float BounceHeight() const { return bounceHeight; }
    virtual void SetBounceHeight(float value) { bounceHeight = value; }

    /// Hops at once and then every `BounceTime`, as that is now. With none above 0 it only warns.
    virtual void StartBounce();
    /// The hop that is under way goes on to its end.
    virtual void StopBounce() { timers.Clear(); }

protected:
    void OnActivated() override { StartBounce(); }
    void OnDeactivated() override { StopBounce(); }
    /// One hop.
    virtual void WhenBounce();

private:
    Engine::Tween MoveBy(float height, Engine::Ease ease);

    float bounceTime = 0.5f;
    float bounceHeight = 1;
    Engine::SubscriptionSet timers;
    Engine::Tween rise, fall;  ///< Of the latest hop.
};

}  // namespace Vekora::UI
