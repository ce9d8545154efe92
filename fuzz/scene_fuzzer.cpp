// A scene file, or else a resource file, built and run for a few frames.

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"
#include "support/fuzzing.h"

// Text that does not parse ends here, before the costly boot. A document with "objects" becomes
// the scene itself; any other becomes a resource beside an empty scene.
void Fuzzing::TryInput(std::string_view input) {
    bool isScene = false;
    if (!Accepts([&] { isScene = Engine::Json::Parse(input).Find("objects"); })) return;

    WholeGame game;
    game.options.assetFolders.push_back(Engine::ShippedAssetFolder().parent_path() / "trial_scenes");
    // The input's size picks the mode, so both get tried and the same input repeats the same run:
    // 120 bytes start as the editor, 121 do not.
    game.options.isEditor = input.size() % 2 == 0;
    game.options.scene = game.DataFile("Fuzzed.json");
    Engine::Files::Replace(game.options.scene, isScene ? input : R"({"objects": []})");
    if (!isScene) game.AddResource("Fuzzed.json", input);

    const bool isBuilt = Engine::Log::Guarded({}, [&] {
        game.Boot();
        if (const auto original = Engine::Resources::Load<Engine::Template>("Fuzzed")) Instantiate(*original);
    });
    // A failed build counts as a refused input. The frames and the tap below run outside that
    // guard.
    if (!isBuilt) return;
    game.LongFrames(2);
    game.TapAt(Engine::Screen::Size() / 2.f);
    game.LongFrames(1);
}
