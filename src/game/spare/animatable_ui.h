#pragma once

#include <functional>

#include "engine/reactive/event.h"
#include "engine/tween/tween.h"
#include "engine/world/behaviour.h"

namespace Engine {
class EventTrigger;
class RectTransform;
}  // namespace Engine

namespace Vekora::Brisko {

class IAnimateable {
public:
    virtual ~IAnimateable() = default;
    virtual void PlayEnterAnimation() = 0;
    virtual void PlayExitAnimation() = 0;
};

/// The base of panels that come and go with a tween. A subclass says how by subscribing to the two events.
class AnimatableUIBase : public Engine::Behaviour, public virtual IAnimateable {
public:
    enum class Axis { right, up, left, down };
    friend void Describe(Engine::TypeOf<Axis>& type);

    static void Describe(Engine::TypeOf<AnimatableUIBase>& type);

    /// Seconds that an animation takes.
    float Time() const { return time; }

    void PlayEnterAnimation() override { OnEnterAnimation.Raise(); }
    void PlayExitAnimation() override { OnExitAnimation.Raise(); }
    virtual void PlayInstantExitAnimation() {}

    /// The scale along z goes to 0.
    virtual void ScaleAnimation(Engine::Vector2 scale, float seconds) { ScaleAnimation(scale, seconds, {}); }
    /// `action` runs at the end, unless a later scale animation comes first.
    virtual void ScaleAnimation(Engine::Vector2 scale, float seconds, std::function<void()> action);
    virtual void ResetScaleAnimation(float seconds) { ScaleAnimation(initialScale, seconds); }
    /// Takes one second.
    virtual void MoveAnimation(Engine::Vector2 move);
    virtual void ResetMoveAnimation(float seconds);
    /// To its own width or height from the anchors, along that axis alone.
    virtual void MoveAnimationOneUnit(Axis axis, float seconds);

    Engine::Event<> OnEnterAnimation, OnExitAnimation;

protected:
    AnimatableUIBase() = default;

    void OnCreated() override;
    /// The latest scale animation. It ends with the next one, or at its own end.
    Engine::Tween Scaling() const { return scaling; }

    /// As they were at its creation.
    Engine::Vector2 initialPosition, initialRotation, initialScale, initialDeltaScale;
    Engine::Ref<Engine::RectTransform> rectTransform;

private:
    void MoveTo(Engine::Vector2 position, float seconds);

    float time = 0.3f;
    /// The next of its kind stops each of these, end step and all: it could otherwise outlast that one and undo it.
    Engine::Tween scaling, moving;
};

/// A panel that pops in and out. An event trigger on it works only while it is in.
class PopUI : public AnimatableUIBase {
public:
    static void Describe(Engine::TypeOf<PopUI>& type);

    /// An exit that it cuts short still has its end, at once.
    void PlayInstantExitAnimation() override;

protected:
    void OnCreated() override;

private:
    Engine::Routine EnableTriggerSoon();
    void FinishExit();

    bool isDestroyAfterExit = false;  ///< Its parent, or itself when it has none.
    Engine::Ref<Engine::EventTrigger> eventTrigger;
    Engine::Tween exiting;             ///< The exit's scale, until it ends or a later scale animation stops it.
    Engine::SubscriptionSet enabling;  ///< Each enter turns the trigger on a little later.
};

}  // namespace Vekora::Brisko
