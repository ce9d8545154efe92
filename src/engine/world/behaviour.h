#pragma once

#include "engine/object/roster.h"
#include "engine/reactive/subscription.h"
#include "engine/time/task.h"
#include "engine/world/transform.h"

namespace Engine {

class Collider;

/// A component that the engine calls. It is running while it is enabled and its scene object is active. An exception
/// that leaves a hook is logged with the component, and the frame goes on.
class Behaviour : public Component {
public:
    static void Describe(TypeOf<Behaviour>& type);

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool IsRunning() const { return isRunning; }

    /// Like a task, but it also ends when the scene object is deactivated, and does not start on an inactive one.
    Subscription StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    /// Once, when the scene object is first active, even if the component is disabled. Every stored field is set.
    virtual void OnCreated() {}
    /// Each time the component starts and stops running.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// Once, before the first frame in which it runs.
    virtual void OnReady() {}
    /// Only after `OnCreated` has run. The rest of the hierarchy that goes with it can still be used.
    virtual void OnDestructed() {}

    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}
    /// A collider of this scene object has begun to overlap `other`, and one of the two is a zone.
    virtual void OnZoneEnter(Collider& /*other*/) {}

    /// These three run in editor mode only: before `OnCreated`, and the other two every frame.
    virtual void OnEditorValidate() {}
    virtual void OnEditorDraw() {}
    virtual void OnEditorDrawSelected() {}

private:
    friend class Hooks;

    // Override these three like the hooks above. They are private only so that no override calls them: reaching one
    // tells the engine that the class has no use for the hook, and it costs nothing from then on.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Synchronize() final;
    void Finalize() final;
    void RunHook(void (Behaviour::*hook)());
    void JoinFrames();

    enum class Stage : unsigned char { Dormant, Creating, Created, Ready };

    Stage stage = Stage::Dormant;
    bool isEnabled = true;
    bool isRunning = false;
    unsigned routineEpoch = 0;  ///< Counts `StopAllRoutines`, to catch one made by a routine that is just starting.
    RosterPlace awaitingReady, inFixedSteps, inFrames, inLateFrames;
    SubscriptionSet routines;
};

/// How the frame loop and the engine's services reach the hooks.
class Hooks {
public:
    static void RunReady();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void RunEditorDraw();
    static void RunAppPause(bool isPaused);
    static void RunAppQuit();
    static void RunZoneEnter(SceneObject& object, const Ref<Collider>& other);
};

}  // namespace Engine
