#pragma once

#include <vector>

#include "engine/json/contract.h"

namespace Vekora {

/// The rules of all JSON that the framework saves. To the plain contract it adds hidden storage, and after the other
/// keys the stored members that are not public; and it lets the reader make data assets. `JsonIgnore` always wins.
class VekTypeContractResolver : public Engine::JsonContractResolver {
public:
    VekTypeContractResolver() { includesHiddenStorage = true; }

protected:
    std::vector<Engine::DeclaredMember> GetSerializableMembers(const Engine::Type& type) const override;
    Engine::JsonContract CreateObjectContract(const Engine::Type& type) const override;
    Engine::JsonProperty CreateProperty(const Engine::DeclaredMember& declared) const override;

private:
    /// The stored members that are not among `present`. The private ones of a base are out of sight.
    static std::vector<Engine::DeclaredMember> GetMissingMembers(const Engine::Type& type,
                                                                 const std::vector<Engine::DeclaredMember>& present);
    static bool CanWriteMemberWithSerializeField(const Engine::Member& member);
    static bool CanReadMemberWithSerializeField(const Engine::Member& member);
};

namespace VekJsonInitializer {

/// Puts a `VekTypeContractResolver` into the default JSON settings, if there are any. It runs before the first scene.
void Init();

}  // namespace VekJsonInitializer
}  // namespace Vekora
