#pragma once

#include <string>
#include <utility>

#include "engine/reactive/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/behaviour.h"

namespace Vekora::UI {

/// Lets a step of a tutorial find the item on this object by a text.
class VekTutorialItemIdentifier : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekTutorialItemIdentifier>& type);

    const std::string& Id() const { return id; }

private:
    std::string id;
};

/// Sits on the element that the player is to use in one step of a tutorial.
class VekTutorialItem : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekTutorialItem>& type);

    /// When off, its step is skipped. This is the field "isEnabled", not the switch that every behaviour has.
    bool IsEnabled() const { return isEnabled; }
    /// The one that was set, or else that of its own object.
    Engine::Ref<VekTutorialItemIdentifier> Identifier();
    /// Where to tap, unless the step has a target of its own.
    Engine::Ref<Engine::RectTransform> Target() const { return target; }
    /// What the tutorial says while the item runs.
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    bool IsCompleted() const { return isCompleted; }
    /// From `Execute` to `Complete`.
    bool IsRunning() const { return isRunning; }

    /// Raises `OnCompleted` every time.
    virtual void Complete();
    virtual void Execute();

    Engine::Event<> OnStarted, OnCompleted;

protected:
    void SetIsCompleted(bool value) { isCompleted = value; }
    void SetIsRunning(bool value) { isRunning = value; }
    virtual void InvokeOnCompleted() { OnCompleted.Raise(); }
    virtual void InvokeOnStarted() { OnStarted.Raise(); }

private:
    bool isEnabled = true;
    Engine::Ref<VekTutorialItemIdentifier> identifier;
    Engine::Ref<Engine::RectTransform> target;
    std::string text;
    bool isCompleted = false, isRunning = false;
};

/// The base of components that react to an item. They listen from just before their first frame.
class VekTutorialItemHandlerBase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekTutorialItemHandlerBase>& type);

    /// The one that was set, or else that of its own object.
    Engine::Ref<VekTutorialItem> TutorialItem();

protected:
    VekTutorialItemHandlerBase() = default;

    void OnReady() override;
    void OnDestructed() override { handlers.Clear(); }
    virtual void WhenCompleted() {}
    virtual void WhenStarted() {}

private:
    Engine::Ref<VekTutorialItem> tutorialItem;
    Engine::SubscriptionSet handlers;
};

}  // namespace Vekora::UI
