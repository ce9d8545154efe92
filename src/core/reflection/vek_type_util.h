#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/lazy_sequence.h"
#include "engine/types/type_registry.h"

namespace Vekora::Reflection {

using TypeSequence = Engine::LazySequence<const Engine::Type*>;
using NameSequence = Engine::LazySequence<std::string>;

/// Questions about the types of the running application. Every answer is in the order of the modules and, within
/// one, of its types; a type that is not found is null.
namespace VekTypeUtil {

/// `GetAllTypes()` as it was when this was first asked for. The cached forms below search it.
const std::vector<const Engine::Type*>& Types();
TypeSequence GetAllTypes();

/// Every type of `domain` that derives from `base` or implements it, abstract ones and interfaces included.
TypeSequence GetChildrenTypes(const Engine::Type& base, const Engine::TypeRegistry& domain);

template <class T>
TypeSequence GetChildrenTypes(const Engine::TypeRegistry& domain = Engine::TypeRegistry::Current()) {
    return GetChildrenTypes(Engine::TypeFor<T>(), domain);
}
template <class T>
TypeSequence GetTypes() {
    return GetChildrenTypes<T>();
}

NameSequence ShortNames(const TypeSequence& source);
NameSequence FullNames(const TypeSequence& source);

template <class T>
NameSequence GetTypesAsString(const Engine::TypeRegistry& domain = Engine::TypeRegistry::Current()) {
    return FullNames(GetChildrenTypes<T>(domain));
}
template <class T>
NameSequence GetFilteredClassList() {
    return ShortNames(GetTypes<T>().Where(&Engine::Type::IsClass));
}
template <class T>
NameSequence GetFilteredClassListFull() {
    return FullNames(GetTypes<T>().Where(&Engine::Type::IsClass));
}
template <class T>
NameSequence GetFilteredTypeList() {
    return ShortNames(GetTypes<T>());
}
template <class T>
NameSequence GetFilteredTypeListFull() {
    return FullNames(GetTypes<T>());
}

/// The types whose namespace begins with that text, which need not end at a dot.
TypeSequence GetTypesUnderNamespace(std::string_view nameSpace);
TypeSequence GetTypesUnderNamespace(const Engine::Type& type);
TypeSequence GetTypesUnderNamespaceCached(std::string_view nameSpace);
TypeSequence GetTypesUnderNamespaceCached(const Engine::Type& type);

/// By full name.
const Engine::Type* GetType(std::string_view type);
const Engine::Type* GetTypeCached(std::string_view type);
/// By short name.
const Engine::Type* GetTypeWithName(std::string_view type);
const Engine::Type* GetTypeWithNameCached(std::string_view type);

}  // namespace VekTypeUtil

namespace VekTypeExt {

/// Implementing an interface does not count.
bool IsTypeOrSubclassOf(const Engine::Type& src, const Engine::Type& type);
/// Every type that is not abstract in the module that holds `type`, related to it or not.
TypeSequence GetConcreteTypes(const Engine::Type& type);
/// Those of them that derive from the class `type`.
TypeSequence GetConcreteTypesSubclassOf(const Engine::Type& type);

}  // namespace VekTypeExt
}  // namespace Vekora::Reflection
