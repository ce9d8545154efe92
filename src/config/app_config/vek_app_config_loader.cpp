/*
 * Restores app configurations from JSON text in the stored settings and writes them back on pause.
 * A walk builds them one at a time, and both `GetConfigs` and the creation handler run it, but
 * only the handler publishes each object as its class's instance and records it in `configs`. The
 * pause handler stores just what is recorded there.
 */
#include "config/app_config/vek_app_config_loader.h"

#include <string>
#include <vector>

#include "config/prefs/vek_prefs.h"
#include "core/reflection/vek_type_util.h"
#include "engine/world/world.h"

namespace Vekora {
namespace {

using Engine::Type;
using Loaders = std::vector<Engine::Ref<IVekConfigLoader>>;

struct AppConfig {
    const Type* type;
    std::string key;
    std::shared_ptr<VekAppConfigBase> object;
};

/// In the order they were loaded, so that of two objects of one class the later one is stored last.
Engine::PerRun<std::vector<AppConfig>> configs;

AppConfig Restore(const Type& type, bool isOnlyClass, const Loaders& loaders) {
    const std::string sharedKey = Engine::EnumName(VekAppPrefs::AppConfig);
    const std::string key = isOnlyClass ? sharedKey : sharedKey + "." + type.FullName();

    const std::shared_ptr<void> stored = VekEnumExt::GetObject(VekEnumExt::HasKey(key) ? key : sharedKey, type);
    const std::shared_ptr<void> record = stored ? stored : type.CreateRecord();
    // The record is untyped, so its type description must find the address of the base part. The
    // pointer made from it shares ownership of the whole record.
    void* base = type.Upcast(record.get(), Engine::TypeFor<VekAppConfigBase>());
    const std::shared_ptr<VekAppConfigBase> object(record, static_cast<VekAppConfigBase*>(base));

    for (const auto& loader : loaders) {
        loader->SetConfig(object);
        if (!stored) loader->LoadDefaults();
    }
    return {&type, key, object};
}

Engine::Walk<AppConfig> RestoreEach() {
    const auto first = Engine::World::FindFirst<VekAppConfigLoader>();
    const Loaders loaders = first ? first->GetSceneObject().GetComponents<IVekConfigLoader>() : Loaders();
    const std::vector<const Type*> classes =
        Reflection::VekTypeUtil::GetChildrenTypes<VekAppConfigBase>()
            .Where([](const Type* type) { return !type->IsAbstract() && !type->IsGeneric(); })
            .ToVector();
    // The count covers concrete classes only, so adding a second one moves the first from the
    // shared key to its own.
    for (const Type* type : classes) co_yield Restore(*type, classes.size() == 1, loaders);
}

}  // namespace

Engine::LazySequence<std::shared_ptr<VekAppConfigBase>> VekAppConfigLoader::GetConfigs() {
    return Engine::LazySequence<AppConfig>(RestoreEach).Select(&AppConfig::object);
}

void VekAppConfigLoader::OnCreated() {
    for (const AppConfig& config : Engine::LazySequence<AppConfig>(RestoreEach)) {
        config.object->BecomeInstance(config.object);
        configs->push_back(config);
    }
}

void VekAppConfigLoader::OnAppPause(bool isPaused) {
    if (!isPaused) return;
    for (const auto& [type, key, object] : *configs) {
        // The cast to `void` gives the start of the most derived object, which is the address that
        // goes with `type`; the base pointer itself may differ.
        VekEnumExt::SetObject(key, *type, dynamic_cast<const void*>(object.get()));
    }
}

}  // namespace Vekora
