#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/types/describe.h"

/// A flag is set in a value that has all of its bits, so a flag of zero is set in every value.
namespace Vekora::Extensions::VekEnumExt {

template <class Enum>
bool HasAnyFlag(Enum source, const std::vector<Enum>& flags) {
    using Bits = std::underlying_type_t<Enum>;
    return std::ranges::any_of(flags, [source](Enum flag) { return (Bits(flag) & ~Bits(source)) == 0; });
}

template <class Enum>
bool HasFlags(Enum source, const std::vector<Enum>& flags) {
    return std::ranges::all_of(flags, [source](Enum flag) { return HasAnyFlag(source, {flag}); });
}

/// The attribute of that type that the enum's description attaches to `src`. A value without a name is an error, and
/// so is one with several such attributes.
template <class Attribute, class Enum>
std::optional<Attribute> GetAttribute(Enum src) {
    const Engine::Type& type = Engine::TypeFor<Enum>();
    const Engine::EnumValue* member = type.FindValue(static_cast<std::int64_t>(src));
    if (!member) throw std::invalid_argument(type.FullName() + " has no member " + Engine::EnumName(src));
    std::optional<Attribute> single;
    for (const std::any& attribute : member->attributes) {
        const Attribute* wanted = std::any_cast<Attribute>(&attribute);
        if (!wanted) continue;
        if (single)
            throw std::logic_error(member->name + " has more than one " + Engine::DottedName(typeid(Attribute)));
        single = *wanted;
    }
    return single;
}

}  // namespace Vekora::Extensions::VekEnumExt
