/*
 * `Synchronize` compares what a behaviour should be doing with what it does, and moves it through
 * its stages and in and out of the shared rosters. The functions of `Hooks` then walk those
 * rosters, or search the world for the rarer events. A behaviour waits in `awaitingReady` until
 * `RunReady` moves it to the three frame rosters. Exceptions are caught for each behaviour
 * separately, so one failure does not keep the others from their turn.
 */
#include "engine/world/behaviour.h"

#include "engine/application/app.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/types/describe.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

struct Rosters {
    Roster<Behaviour> awaitingReady, fixedSteps, frames, lateFrames;
};
PerRun<Rosters> rosters;

/// Calls `hook` on those of the behaviours that are still there when their turn comes.
template <class Hook>
void CallEach(const std::vector<Ref<Behaviour>>& behaviours, Hook hook) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) Log::Guarded(behaviour, [&] { hook(*behaviour); });
    }
}

template <class Hook>
void CallEach(Roster<Behaviour>& roster, Hook hook) {
    roster.ForEach([hook](Behaviour& behaviour) {
        try {
            hook(behaviour);
        } catch (...) {
            Log::CurrentException(behaviour);
        }
    });
}

}  // namespace

void Behaviour::Describe(TypeOf<Behaviour>& type) {
    type.Abstract().Field("enabled", &Behaviour::isEnabled).Operation("SetEnabled", &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool value) {
    isEnabled = value;
    // Before creation the flag is merely stored; `Synchronize` reads it when the object first
    // becomes active.
    if (stage != Stage::Dormant) Synchronize();
}

Subscription Behaviour::StartRoutine(Routine routine) {
    if (!GetSceneObject().IsActive()) {
        Log::Warning("A routine cannot start on an inactive object", this);
        return {};
    }
    const unsigned epoch = routineEpoch;
    Subscription started = StartTask(this, std::move(routine));
    routines.Add(started);
    // The routine may have called `StopAllRoutines`, or deactivated its object, while it was
    // starting and not yet in the set. `Clear` missed it then, but the epoch has moved on, so it
    // is ended here.
    if (epoch != routineEpoch) started.End();
    return started;
}

void Behaviour::StopAllRoutines() {
    ++routineEpoch;
    routines.Clear();
}

void Behaviour::OnFixedStep() { rosters->fixedSteps.Remove(inFixedSteps); }
void Behaviour::OnFrame() { rosters->frames.Remove(inFrames); }
void Behaviour::OnLateFrame() { rosters->lateFrames.Remove(inLateFrames); }

void Behaviour::RunHook(void (Behaviour::*hook)()) {
    Log::Guarded(this, [this, hook] { (this->*hook)(); });
}

void Behaviour::Synchronize() {
    // Any hook may change any of this, so the state is read afresh after each and changed before each.
    const auto isLive = [this] { return GetSceneObject().IsActive() && !IsBeingDestroyed(); };
    if (stage == Stage::Dormant && isLive()) {
        // Set before the hooks so that a nested call, as from `SetEnabled` in `OnCreated`, neither
        // creates twice nor activates early. It returns below, and this outer call applies the
        // outcome.
        stage = Stage::Creating;
        if (App::IsEditor()) RunHook(&Behaviour::OnEditorValidate);
        RunHook(&Behaviour::OnCreated);
        stage = Stage::Created;
    }
    // This depends on the object alone: disabling the component on an active object leaves its
    // routines going.
    if (!isLive()) StopAllRoutines();
    if (stage == Stage::Creating || isRunning == (isEnabled && isLive())) return;

    // Flipped before the hook runs, so an `OnActivated` that disables its own component is
    // followed by a proper `OnDeactivated`.
    isRunning = !isRunning;
    if (!isRunning) {
        rosters->awaitingReady.Remove(awaitingReady);
        rosters->fixedSteps.Remove(inFixedSteps);
        rosters->frames.Remove(inFrames);
        rosters->lateFrames.Remove(inLateFrames);
    } else if (stage == Stage::Ready) {
        // `OnReady` has had its one call, so a restart goes straight back to the frames.
        JoinFrames();
    } else {
        rosters->awaitingReady.Add(*this, awaitingReady);
    }
    RunHook(isRunning ? &Behaviour::OnActivated : &Behaviour::OnDeactivated);
}

void Behaviour::JoinFrames() {
    // All three are joined again at every restart; a hook that is not overridden takes itself out
    // at its next call.
    rosters->fixedSteps.Add(*this, inFixedSteps);
    rosters->frames.Add(*this, inFrames);
    rosters->lateFrames.Add(*this, inLateFrames);
}

void Behaviour::Finalize() {
    if (stage != Stage::Dormant) RunHook(&Behaviour::OnDestructed);
}

void Hooks::RunReady() {
    // What an `OnReady` creates is made ready in the same frame.
    while (rosters->awaitingReady.Count() > 0) {
        CallEach(rosters->awaitingReady, [](Behaviour& behaviour) {
            // Leaving the roster before `OnReady` lets the outer loop end even if the hook throws.
            // Joining the frames before it means that a hook that disables its component also
            // takes it out of them.
            rosters->awaitingReady.Remove(behaviour.awaitingReady);
            behaviour.stage = Behaviour::Stage::Ready;
            behaviour.JoinFrames();
            behaviour.OnReady();
        });
    }
}

void Hooks::RunFixedStep() {
    CallEach(rosters->fixedSteps, [](Behaviour& behaviour) { behaviour.OnFixedStep(); });
}

void Hooks::RunFrame() {
    CallEach(rosters->frames, [](Behaviour& behaviour) { behaviour.OnFrame(); });
}

void Hooks::RunLateFrame() {
    CallEach(rosters->lateFrames, [](Behaviour& behaviour) { behaviour.OnLateFrame(); });
}

void Hooks::RunEditorDraw() {
    CallEach(World::FindAll<Behaviour>(), [](Behaviour& behaviour) {
        behaviour.OnEditorDraw();
        behaviour.OnEditorDrawSelected();
    });
}

void Hooks::RunAppPause(bool isPaused) {
    CallEach(World::FindAll<Behaviour>(Search::IncludeInactive), [isPaused](Behaviour& behaviour) {
        // Disabled and inactive behaviours hear of a pause too, provided that they have been
        // created.
        if (behaviour.stage != Behaviour::Stage::Dormant) behaviour.OnAppPause(isPaused);
    });
}

void Hooks::RunAppQuit() {
    CallEach(World::FindAll<Behaviour>(Search::IncludeInactive), [](Behaviour& behaviour) {
        if (behaviour.stage != Behaviour::Stage::Dormant) behaviour.OnAppQuit();
    });
}

void Hooks::RunZoneEnter(SceneObject& object, const Ref<Collider>& other) {
    CallEach(object.GetComponents<Behaviour>(), [&other](Behaviour& behaviour) {
        // Checked anew for each behaviour, since an earlier one may have destroyed the other
        // collider or stopped this one.
        if (other && behaviour.IsRunning()) behaviour.OnZoneEnter(*other);
    });
}

}  // namespace Engine
