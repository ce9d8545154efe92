#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/types/type.h"

namespace Engine {

class DataAsset;

/// Gives a member another key than its name: `type.Field("id", &User::id, Mark::JsonMember).With(JsonKey{"ID"})`.
struct JsonKey {
    std::string key;
};

/// A member with the type that declares it.
struct DeclaredMember {
    const Type* owner;
    const Member* member;

    bool operator==(const DeclaredMember&) const = default;
};

/// One key of a type's JSON.
struct JsonProperty : DeclaredMember {
    std::string key;
    bool isIgnored = false;
    bool isReadable = false;  ///< Its value is taken from the object and written.
    bool isWritable = false;  ///< It is set from a key that is read, if it has a setter.
};

/// How the objects of one type are written, read and made.
struct JsonContract {
    std::vector<JsonProperty> properties;  ///< In the order they are written.
    /// Begins a new asset of the type. Without it the reader can make plain records only.
    DataAsset& (*createAsset)(const Type& type, std::string name) = nullptr;
};

/// Works out contracts from type descriptions. This one takes the public members and those marked `JsonMember`, of the
/// type and its bases: fields before properties, and within each the type's own first. Hidden storage is left out.
class JsonContractResolver {
public:
    virtual ~JsonContractResolver() = default;

    /// Built on first use, and kept as long as the resolver.
    const JsonContract& ResolveContract(const Type& type);

protected:
    /// Every described member, in the order given above.
    static std::vector<DeclaredMember> AllMembers(const Type& type);

    virtual std::vector<DeclaredMember> GetSerializableMembers(const Type& type) const;
    virtual JsonContract CreateObjectContract(const Type& type) const;
    /// Of several members with one key the first counts.
    virtual std::vector<JsonProperty> CreateProperties(const Type& type) const;
    virtual JsonProperty CreateProperty(const DeclaredMember& declared) const;

    bool includesHiddenStorage = false;

private:
    std::unordered_map<const Type*, JsonContract> contracts;
};

}  // namespace Engine
