/*
 * Shapes the JSON contract of a type around the stored mark of its members. The base resolver
 * supplies the first member list and the override appends the stored ones it left out; each
 * property then gains read and write access from the same mark. `Init` makes these rules the
 * default by replacing the resolver in the shared settings.
 */
#include "config/json/vek_type_contract_resolver.h"

#include <algorithm>

#include "engine/assets/data_asset.h"
#include "engine/json/serializer.h"

namespace Vekora {

using Engine::DeclaredMember;
using Engine::Mark;
using Engine::Type;

std::vector<DeclaredMember> VekTypeContractResolver::GetSerializableMembers(const Type& type) const {
    std::vector<DeclaredMember> members = JsonContractResolver::GetSerializableMembers(type);
    std::ranges::copy(GetMissingMembers(type, members), std::back_inserter(members));
    return members;
}

Engine::JsonContract VekTypeContractResolver::CreateObjectContract(const Type& type) const {
    Engine::JsonContract contract = JsonContractResolver::CreateObjectContract(type);
    if (type.DerivesFrom(Engine::TypeFor<Engine::DataAsset>())) {
        // Gives the reader a way to begin an asset of the wanted type under a given name, as
        // assets are made through `Assets` and not as plain records.
        contract.createAsset = [](const Type& assetType, std::string name) -> Engine::DataAsset& {
            return Engine::Assets::Begin(assetType, std::move(name), {});
        };
    }
    return contract;
}

Engine::JsonProperty VekTypeContractResolver::CreateProperty(const DeclaredMember& declared) const {
    Engine::JsonProperty property = JsonContractResolver::CreateProperty(declared);
    // An ignored property keeps its flags as they are, so the stored mark cannot bring it back.
    // For the others `|=` only adds access and never takes away what the base resolver granted.
    if (!property.isIgnored) {
        property.isWritable |= CanWriteMemberWithSerializeField(*declared.member);
        property.isReadable |= CanReadMemberWithSerializeField(*declared.member);
    }
    return property;
}

std::vector<DeclaredMember> VekTypeContractResolver::GetMissingMembers(const Type& type,
                                                                       const std::vector<DeclaredMember>& present) {
    std::vector<DeclaredMember> missing = AllMembers(type);
    std::erase_if(missing, [&](const DeclaredMember& declared) {
        // The type's own members are in sight whatever their access, but an inherited one only if
        // it is protected. Those already present are dropped, so that no member is written twice.
        const bool isInSight = declared.owner == &type || declared.member->Has(Mark::Protected);
        return !isInSight || !declared.member->Has(Mark::Stored) || std::ranges::count(present, declared) > 0;
    });
    return missing;
}

// Every described member has a getter, and one without a setter passes over what is read.
bool VekTypeContractResolver::CanWriteMemberWithSerializeField(const Engine::Member& member) {
    return member.Has(Mark::Stored);
}

bool VekTypeContractResolver::CanReadMemberWithSerializeField(const Engine::Member& member) {
    return member.Has(Mark::Stored);
}

void VekJsonInitializer::Init() {
    if (Engine::JsonSettings* settings = Engine::JsonSerializer::DefaultSettings()) {
        settings->contractResolver = std::make_shared<VekTypeContractResolver>();
    }
}

}  // namespace Vekora
