// A configuration file, binary and plain, restored into every configuration class by both serializers and saved again.

#include "config/assets/vek_custom_asset_config_base.h"
#include "config/storage/config_files.h"
#include "engine/storage/files.h"
#include "engine/world/world.h"
#include "support/fuzzing.h"

namespace {

using namespace Vekora;

// Fills an asset of the type from the text and saves it, once with each serializer. The save runs
// even if the text was refused, so assets that were filled only in part are saved as well.
void Restore(const std::optional<std::string>& text, const Engine::Type& type, StorageSettingsRef settings) {
    const VekCustomAssetConfigLoadServiceConfigJsonConverter converter(settings);
    for (const auto serializer : {VekJsonSerializerType::GeneralJson, VekJsonSerializerType::EngineJson}) {
        // A new asset for each serializer, so that the second does not start from values that the
        // first has restored.
        Engine::DataAsset& config = Engine::Assets::Begin(type, "Fuzzed", "Fuzzed");
        Engine::Assets::Finish(config);
        Fuzzing::Accepts([&] { converter.PopulateObject(text, config, serializer); });
        Fuzzing::Accepts([&] { converter.SerializeObject(config, serializer); });
    }
}

}  // namespace

// Goes through a real file because the reader takes a path. What it reads, as binary and then as
// plain, is restored into each concrete configuration class in the registry.
void Fuzzing::TryInput(std::string_view input) {
    KeepEmptySceneRunning();
    const auto settings = Engine::CreateAsset<VekCustomAssetConfigLoadServiceConfig>();
    const std::filesystem::path file = Engine::App::PersistentFolder() / "Fuzzed.cache";
    Engine::Files::Replace(file, input);

    for (const bool isBinary : {true, false}) {
        std::optional<std::string> text;
        // A refusal in one format skips only that format; the other is still tried.
        if (!Accepts([&] { text = VekCustomAssetConfigLoadServiceConfigReader(settings).Read(file, isBinary); }))
            continue;
        for (const Engine::Module& module : Engine::TypeRegistry::Current().Modules()) {
            for (const Engine::Type* type : module.Types()) {
                if (!type->IsAbstract() && type->DerivesFrom(Engine::TypeFor<VekCustomAssetConfigBase>())) {
                    Restore(text, *type, settings);
                }
            }
        }
    }
    // The application outlives this input, so its assets are destroyed here and then freed.
    // Otherwise they would pile up from one input to the next.
    for (const auto& asset : Engine::Assets::Loaded<Engine::DataAsset>()) Engine::DestroyImmediately(asset);
    Engine::Detail::FreeDestroyed();
}
