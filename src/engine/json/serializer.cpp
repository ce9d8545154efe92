/*
 * Moves described values to and from JSON by their contracts. `ReadRecord` goes through the keys
 * of the text and `WriteRecord` through the contract's properties; both let the member convert its
 * own value and pass the codec along as its reader or writer. The `JsonSerializer` functions make
 * a new codec for each call, with a copy of the settings in force at that moment.
 */
#include "engine/json/serializer.h"

#include <algorithm>

#include "engine/assets/data_asset.h"
#include "engine/object/per_run.h"
#include "engine/types/type_registry.h"

namespace Engine {
namespace {

struct Defaults {
    JsonSettings shared;
    // The provider points into this very object: a copied `Defaults` would still hand out the
    // settings of the one it was copied from.
    std::function<JsonSettings*()> provider = [this] { return &shared; };
};
PerRun<Defaults> defaults;

// The copy still shares the resolver, and with it the contracts already built. Without shared
// settings a new resolver is made, which has to build them again.
JsonSettings SettingsInForce() {
    const JsonSettings* shared = JsonSerializer::DefaultSettings();
    return shared ? *shared : JsonSettings();
}

}  // namespace

ContractCodec::ContractCodec() : ContractCodec(SettingsInForce()) {}

void ContractCodec::ReadRecord(const Type& type, void* instance, const Json& json) {
    const std::vector<JsonProperty>& properties = settings.contractResolver->ResolveContract(type).properties;
    for (const auto& entry : json.AsObject()) {
        const auto property = std::ranges::find(properties, entry.first, &JsonProperty::key);
        if (property == properties.end() || property->isIgnored || !property->isWritable) continue;
        // The member expects a pointer to the type that declares it, which may be a base at
        // another address than `instance`; hence the upcast.
        JsonError::Within(
            entry.first, [&] { property->member->Read(type.Upcast(instance, *property->owner), entry.second, *this); });
    }
}

Ref<Object> ContractCodec::ReadReference(const Json& json, const Wanted& wanted) {
    const Type& type = TypeRegistry::Current().Resolve(DottedName(wanted.type));
    const auto createAsset = settings.contractResolver->ResolveContract(type).createAsset;
    // Refused before anything is made, so there is nothing to clean up.
    if (!createAsset) throw JsonError(type.FullName() + " cannot be made from JSON");

    const Json* name = json.Find("name");
    DataAsset& asset = createAsset(type, name ? name->AsText() : "");
    try {
        // The asset exists before its members are read. If reading fails it is destroyed and the
        // error passed on; `Finish` is reached only after a complete read.
        ReadObject(asset, json);
    } catch (...) {
        DestroyImmediately(asset);
        throw;
    }
    Assets::Finish(asset);
    return asset;
}

Json ContractCodec::WriteRecord(const Type& type, const void* instance) {
    // Objects that refer to each other end here, instead of at the end of the stack.
    if (++depth > Json::MaxDepth) throw JsonError(type.FullName() + " holds itself, or is nested too deeply");
    Json::Members members;
    for (const JsonProperty& property : settings.contractResolver->ResolveContract(type).properties) {
        if (property.isIgnored || !property.isReadable) continue;
        members.emplace_back(property.key, property.member->Write(type.Upcast(instance, *property.owner), *this));
    }
    // Counts nesting rather than records, so any number of siblings may follow each other.
    --depth;
    return members;
}

void ContractCodec::ReadObject(Object& object, const Json& json) {
    // Casting to `void*` gives the address of the complete object, which matches `GetType()`; the
    // `Object` part may lie elsewhere within it.
    ReadRecord(object.GetType(), dynamic_cast<void*>(&object), json);
}

Json ContractCodec::WriteObject(const Object& object) {
    return WriteRecord(object.GetType(), dynamic_cast<const void*>(&object));
}

std::function<JsonSettings*()>& JsonSerializer::DefaultSettingsProvider() { return defaults->provider; }

JsonSettings* JsonSerializer::DefaultSettings() { return defaults->provider ? defaults->provider() : nullptr; }

std::string JsonSerializer::Serialize(const Type& type, const void* instance) {
    return ContractCodec().WriteRecord(type, instance).Dump();
}

std::shared_ptr<void> JsonSerializer::Deserialize(std::string_view text, const Type& type) {
    const Json json = IsBlank(text) ? Json() : Json::Parse(text);
    if (json.IsNull()) return nullptr;
    std::shared_ptr<void> record = type.CreateRecord();
    ContractCodec().ReadRecord(type, record.get(), json);
    return record;
}

}  // namespace Engine
