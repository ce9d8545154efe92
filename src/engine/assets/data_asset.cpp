/*
 * Manages the life of data assets, from creation to removal from the roster of loaded ones. Begin
 * makes and names an asset, the caller may fill it, and Finish puts it on the roster and runs its
 * hooks. Dismantle undoes this when the asset is destroyed.
 */
#include "engine/assets/data_asset.h"

#include <stdexcept>

#include "engine/application/app.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"

namespace Engine {
namespace {

/// The 32-bit FNV-1a hash without its sign bit. Saved files are named after it: it must never change.
std::int32_t StableId(std::string_view source) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : source) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    // Without the top bit the result lies between 0 and 2147483647, so the cast cannot make it
    // negative.
    return static_cast<std::int32_t>(hash & 0x7FFFFFFF);
}

}  // namespace

void DataAsset::Describe(TypeOf<DataAsset>& type) { type.Abstract(); }

void DataAsset::Dismantle() {
    MarkBeingDestroyed();
    // The place is taken in Finish. An asset whose loading failed before that never had OnCreated,
    // so it gets no OnUnloaded either.
    if (amongLoaded.IsTaken()) {
        Assets::All().Remove(amongLoaded);
        Log::Guarded(this, [this] { OnUnloaded(); });
    }
    Release();
}

Roster<DataAsset>& Assets::All() {
    static PerRun<Roster<DataAsset>> all;
    return *all;
}

Ref<DataAsset> Assets::Create(const Type& type, std::string name) {
    DataAsset& asset = Begin(type, std::move(name), {});
    Finish(asset);
    return asset;
}

DataAsset& Assets::Begin(const Type& type, std::string name, std::string_view source) {
    if (!type.DerivesFrom(TypeFor<DataAsset>())) throw std::invalid_argument(type.FullName() + " is not a data asset");
    auto& asset = static_cast<DataAsset&>(type.CreateObject());
    asset.SetName(std::move(name));
    // Without a source the asset keeps the number it was created with.
    if (!source.empty()) asset.SetId(StableId(source));
    return asset;
}

void Assets::Finish(DataAsset& asset) {
    // The asset is on the roster before its hooks run, so they already find it among the loaded
    // ones.
    All().Add(asset, asset.amongLoaded);
    if (App::IsEditor()) Log::Guarded(asset, [&asset] { asset.OnEditorValidate(); });
    Log::Guarded(asset, [&asset] { asset.OnCreated(); });
}

}  // namespace Engine
