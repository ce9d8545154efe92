/*
 * Records the order in which the engine calls a behaviour's hooks. Each override passes a name to
 * Hook, which writes to one journal shared by the probes, so the order between probes shows too.
 * TakeJournal hands the lines over and leaves the journal empty.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/object/per_run.h"
#include "support/engine_test.h"

namespace Testing {

/// Writes each of its hooks into a journal, as "name.Hook", and runs what a test has planted there.
class Probe : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<Probe>& type) {
        type.Field("number", &Probe::number).Field("other", &Probe::other).Operation("SetNumber", &Probe::SetNumber);
    }

    static void Note(std::string line) { journal->push_back(std::move(line)); }
    static Texts TakeJournal() { return std::exchange(*journal, {}); }

    void SetNumber(int value) { number = value; }

    int number = 0;
    Engine::Ref<Probe> other;
    std::map<std::string, std::function<void()>> planted;

private:
    void Hook(const std::string& hook) {
        // The line is noted before the planted action runs, so whatever the action notes comes
        // after it. Actions are planted under the bare hook: "Ready" on a probe named "A" runs
        // after "A.Ready" is written.
        Note(Name() + '.' + hook);
        if (planted.contains(hook)) planted[hook]();
    }

    void OnCreated() override { Hook("Created"); }
    void OnActivated() override { Hook("Activated"); }
    void OnReady() override { Hook("Ready"); }
    void OnFixedStep() override { Hook("FixedStep"); }
    void OnFrame() override { Hook("Frame"); }
    void OnLateFrame() override { Hook("LateFrame"); }
    void OnDeactivated() override { Hook("Deactivated"); }
    void OnDestructed() override { Hook("Destructed"); }
    void OnAppPause(bool isPaused) override { Hook(isPaused ? "Paused" : "Resumed"); }
    void OnAppQuit() override { Hook("Quit"); }
    void OnEditorValidate() override { Hook("Validate"); }
    void OnEditorDraw() override { Hook("Draw"); }

    static inline Engine::PerRun<Texts> journal;
};

}  // namespace Testing
