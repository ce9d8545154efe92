#include <set>
#include <string>
#include <vector>

#include "app/modules.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class ProgramTypes : public Testing::EngineTest {
protected:
    void Prepare(Application& application) override { Vekora::Brisko::RegisterModules(application); }
};

// A type that no module lists cannot be named in a file, and whoever asks for the subtypes of its bases misses it. The
// check takes every type of the framework and of the game that the code has the engine describe or sends on the bus.
// A generic class is one type for each set of arguments, which no module can list in advance; and the engine's module
// lists what files place, not every type of the engine.
TEST_F(ProgramTypes, AreAllListedByTheirModules) {
    Boot();
    // Hidden inside their classes, they carry the argument of an operation in data; no module can name them.
    const std::set<std::string, std::less<>> privateRecords = {
        "Vekora.AI.VekPointPathDrawer.Way",
        "Vekora.Brisko.GainTextFlight.Lanes",
        "Vekora.Cameras.VekVibrationVirtualCamera.Vibration",
        "Vekora.Level.Views.DaxLevelsView.Progress",
    };
    std::set<const Type*> listed;
    for (const Module& module : TypeRegistry::Current().Modules()) {
        listed.insert(module.Types().begin(), module.Types().end());
    }

    std::vector<std::string> unlisted;
    for (const Type* type : DeclaredTypes()) {
        if (listed.contains(type) || type->IsGeneric() || !type->Namespace().starts_with("Vekora")) continue;
        if (!privateRecords.contains(type->FullName())) unlisted.push_back(type->FullName());
    }
    EXPECT_THAT(unlisted, testing::IsEmpty());
}

}  // namespace
