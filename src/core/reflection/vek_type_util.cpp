#include "core/reflection/vek_type_util.h"

#include "engine/object/per_run.h"

namespace Vekora::Reflection {

using Engine::Type;

namespace {

Engine::PerRun<std::vector<const Type*>> types;

TypeSequence TypesOf(const Engine::TypeRegistry& domain) {
    return [&domain]() -> Engine::Walk<const Type*> {
        for (std::size_t i = 0; i < domain.Modules().size(); ++i) {
            for (const Type* type : domain.Modules()[i].Types()) co_yield type;
        }
    };
}

TypeSequence CachedTypes() {
    return [&cached = VekTypeUtil::Types()]() -> Engine::Walk<const Type*> {
        for (const Type* type : cached) co_yield type;
    };
}

TypeSequence GetTypesUnderNamespaceInternal(const TypeSequence& source, std::string_view nameSpace) {
    return source.Where([prefix = std::string(nameSpace)](const Type* type) {
        return !type->Namespace().empty() && type->Namespace().starts_with(prefix);
    });
}

const Type* GetTypeWithNameInternal(const TypeSequence& source, std::string_view name) {
    return source.Where([name](const Type* type) { return type->Name() == name; }).FirstOrEmpty();
}

const Type* GetTypeWithFullNameInternal(const TypeSequence& source, std::string_view name) {
    return source.Where([name](const Type* type) { return type->FullName() == name; }).FirstOrEmpty();
}

}  // namespace

namespace VekTypeUtil {

const std::vector<const Type*>& Types() {
    if (types->empty()) *types = GetAllTypes().ToVector();
    return *types;
}

TypeSequence GetAllTypes() { return TypesOf(Engine::TypeRegistry::Current()); }

TypeSequence GetChildrenTypes(const Type& base, const Engine::TypeRegistry& domain) {
    return TypesOf(domain).Where([&base](const Type* type) { return type != &base && base.IsAssignableFrom(*type); });
}

NameSequence ShortNames(const TypeSequence& source) {
    return source.Select([](const Type* type) { return std::string(type->Name()); });
}
NameSequence FullNames(const TypeSequence& source) { return source.Select(&Type::FullName); }

TypeSequence GetTypesUnderNamespace(std::string_view nameSpace) {
    return GetTypesUnderNamespaceInternal(GetAllTypes(), nameSpace);
}
TypeSequence GetTypesUnderNamespace(const Type& type) { return GetTypesUnderNamespace(type.Namespace()); }
TypeSequence GetTypesUnderNamespaceCached(std::string_view nameSpace) {
    return GetTypesUnderNamespaceInternal(CachedTypes(), nameSpace);
}
TypeSequence GetTypesUnderNamespaceCached(const Type& type) { return GetTypesUnderNamespaceCached(type.Namespace()); }

const Type* GetType(std::string_view type) { return GetTypeWithFullNameInternal(GetAllTypes(), type); }
const Type* GetTypeCached(std::string_view type) { return GetTypeWithFullNameInternal(CachedTypes(), type); }
const Type* GetTypeWithName(std::string_view type) { return GetTypeWithNameInternal(GetAllTypes(), type); }
const Type* GetTypeWithNameCached(std::string_view type) { return GetTypeWithNameInternal(CachedTypes(), type); }

}  // namespace VekTypeUtil

namespace VekTypeExt {

bool IsTypeOrSubclassOf(const Type& src, const Type& type) {
    return &src == &type || (type.IsClass() && type.IsAssignableFrom(src));
}

TypeSequence GetConcreteTypes(const Type& type) {
    return [&type]() -> Engine::Walk<const Type*> {
        const Engine::Module* module = Engine::TypeRegistry::Current().ModuleOf(type);
        if (!module) co_return;
        for (const Type* neighbour : module->Types()) {
            if (!neighbour->IsAbstract()) co_yield neighbour;
        }
    };
}

TypeSequence GetConcreteTypesSubclassOf(const Type& type) {
    return GetConcreteTypes(type).Where(
        [&type](const Type* other) { return other != &type && IsTypeOrSubclassOf(*other, type); });
}

}  // namespace VekTypeExt
}  // namespace Vekora::Reflection
