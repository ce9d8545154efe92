#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/describe.h"

namespace Engine {

/// A named group of types, in the order they were added.
class Module {
public:
    explicit Module(std::string name) : name(std::move(name)) {}

    template <class... T>
    Module& Add() {
        (types.push_back(&TypeFor<T>()), ...);
        return *this;
    }

    const std::string& Name() const { return name; }
    const std::vector<const Type*>& Types() const { return types; }

private:
    std::string name;
    std::vector<const Type*> types;
};

/// The modules of an application, in the order they were registered. Only their types can be named in a file.
class TypeRegistry {
public:
    /// That of the running application.
    static TypeRegistry& Current();

    Module& AddModule(std::string name) { return modules.emplace_back(std::move(name)); }
    const std::deque<Module>& Modules() const { return modules; }
    /// The first module that holds the type; null when none does.
    const Module* ModuleOf(const Type& type) const;

    /// The type that a file means by a full name, or by a short name that only one type has. Any other name is a
    /// `JsonError`.
    const Type& Resolve(std::string_view name) const;

private:
    std::deque<Module> modules;
};

}  // namespace Engine
