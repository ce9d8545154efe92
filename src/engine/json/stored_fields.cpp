/*
 * Writes the members marked `Stored` and fills them again, by giving `ContractCodec` a resolver of
 * its own and replacing how references are handled. A reference becomes the object's `Id()`, which
 * reading looks up among the loaded assets.
 */
#include "engine/json/stored_fields.h"

#include <fmt/format.h>

#include "engine/assets/data_asset.h"
#include "engine/json/serializer.h"

namespace Engine {
namespace {

class StoredFieldsResolver final : public JsonContractResolver {
    // The choice is made per type: one stored member is enough to leave out all that are not
    // marked.
    std::vector<DeclaredMember> GetSerializableMembers(const Type& type) const override {
        std::vector<DeclaredMember> stored = AllMembers(type);
        std::erase_if(stored, [](const DeclaredMember& declared) { return !declared.member->Has(Mark::Stored); });
        // A reactive bool, number or text shows its content through a public property only.
        return stored.empty() ? JsonContractResolver::GetSerializableMembers(type) : stored;
    }

    JsonProperty CreateProperty(const DeclaredMember& declared) const override {
        JsonProperty property = JsonContractResolver::CreateProperty(declared);
        // Set whatever the base resolver decided, so that a member goes both ways; `isIgnored` is
        // kept.
        property.isReadable = property.isWritable = true;
        return property;
    }
};

class StoredFieldsCodec final : public ContractCodec {
public:
    // Object creation keeps its default, `Reuse`, so existing values are filled in place.
    StoredFieldsCodec() : ContractCodec({std::make_shared<StoredFieldsResolver>()}) {}

    Json WriteReference(const Object& object) override { return object.Id(); }

    Ref<Object> ReadReference(const Json& json, const Wanted& wanted) override {
        for (const Ref<DataAsset>& asset : Assets::Loaded<DataAsset>()) {
            // An asset with the right number that is not accepted is passed over, which ends in
            // the error below.
            if (asset->Id() == json.AsInteger() && wanted.accepts(*asset)) return asset;
        }
        throw JsonError(fmt::format("no {} with the number {} is loaded", DottedName(wanted.type), json.AsInteger()));
    }
};

}  // namespace

std::string StoredFieldsJson::Serialize(const Object& object) { return StoredFieldsCodec().WriteObject(object).Dump(); }

void StoredFieldsJson::Overwrite(std::string_view text, Object& target) {
    StoredFieldsCodec().ReadObject(target, Json::Parse(text));
}

}  // namespace Engine
