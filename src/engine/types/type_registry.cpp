/*
 * Finds types across the registered modules, for files that name them and for code that asks where
 * a type belongs. Both searches follow the order of registration.
 */
#include "engine/types/type_registry.h"

#include <fmt/format.h>

#include "engine/object/per_run.h"

namespace Engine {

TypeRegistry& TypeRegistry::Current() {
    static PerRun<TypeRegistry> registry;
    return *registry;
}

const Module* TypeRegistry::ModuleOf(const Type& type) const {
    for (const Module& module : modules) {
        // Comparing addresses is enough, as each type has a single description.
        if (std::ranges::count(module.Types(), &type) > 0) return &module;
    }
    return nullptr;
}

const Type& TypeRegistry::Resolve(std::string_view name) const {
    // Short matches are only collected at first, because a full name in a later module still takes
    // precedence over them.
    std::vector<const Type*> namesakes;
    for (const Module& module : modules) {
        for (const Type* type : module.Types()) {
            if (type->FullName() == name) return *type;
            if (type->Name() == name) namesakes.push_back(type);
        }
    }
    if (namesakes.empty()) throw JsonError(fmt::format("unknown type \"{}\"", name));
    if (namesakes.size() == 1) return *namesakes[0];
    throw JsonError(fmt::format("\"{}\" may mean {} or {}: give the full name", name, namesakes[0]->FullName(),
                                namesakes[1]->FullName()));
}

}  // namespace Engine
