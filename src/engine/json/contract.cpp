/*
 * Works out which members of a type take part in JSON and under which keys. `ResolveContract`
 * builds a contract when it has none for the type: `GetSerializableMembers` picks from
 * `AllMembers`, and `CreateProperties` turns each pick into a property and settles clashes of
 * keys.
 */
#include "engine/json/contract.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsOpenToJson(const Member& member) { return member.Has(Mark::Public | Mark::JsonMember); }

// A `JsonKey` attribute comes before everything else. Without one, a backing member called Health
// gets the key "<Health>k__BackingField", and others their own name.
std::string KeyOf(const Member& member) {
    for (const std::any& attribute : member.attributes) {
        if (const auto* given = std::any_cast<JsonKey>(&attribute)) return given->key;
    }
    return member.Has(Mark::Backing) ? "<" + member.name + ">k__BackingField" : member.name;
}

}  // namespace

const JsonContract& JsonContractResolver::ResolveContract(const Type& type) {
    if (const auto known = contracts.find(&type); known != contracts.end()) return known->second;
    return contracts.emplace(&type, CreateObjectContract(type)).first->second;
}

// Fields come before properties, and within each group the type comes before its bases.
// `CreateProperties` depends on this order.
std::vector<DeclaredMember> JsonContractResolver::AllMembers(const Type& type) {
    std::vector<DeclaredMember> all;
    for (const bool wantsProperties : {false, true}) {
        for (const Type* owner = &type; owner; owner = owner->Base()) {
            for (const auto& member : owner->Members()) {
                if (member->isProperty == wantsProperties) all.push_back({owner, member.get()});
            }
        }
    }
    return all;
}

std::vector<DeclaredMember> JsonContractResolver::GetSerializableMembers(const Type& type) const {
    std::vector<DeclaredMember> members = AllMembers(type);
    std::erase_if(members, [this](const DeclaredMember& declared) {
        return !IsOpenToJson(*declared.member) || (declared.member->Has(Mark::Backing) && !includesHiddenStorage);
    });
    return members;
}

JsonContract JsonContractResolver::CreateObjectContract(const Type& type) const { return {CreateProperties(type)}; }

std::vector<JsonProperty> JsonContractResolver::CreateProperties(const Type& type) const {
    std::vector<JsonProperty> properties;
    for (const DeclaredMember& declared : GetSerializableMembers(type)) {
        JsonProperty property = CreateProperty(declared);
        // The first member with a key wins, so a field of a derived type hides one of its base,
        // and a field hides a property. An ignored member takes its key as well.
        if (std::ranges::count(properties, property.key, &JsonProperty::key) == 0) {
            properties.push_back(std::move(property));
        }
    }
    return properties;
}

JsonProperty JsonContractResolver::CreateProperty(const DeclaredMember& declared) const {
    const Member& member = *declared.member;
    // `JsonIgnore` is recorded in the property; the member is not left out.
    return {declared, KeyOf(member), member.Has(Mark::JsonIgnore), IsOpenToJson(member), IsOpenToJson(member)};
}

}  // namespace Engine
