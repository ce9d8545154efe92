#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/object/per_run.h"

namespace Engine {

/// The base of the edges towards outside services. Each class is itself a working SDK that contacts nobody, and a run
/// has one of each. A build for a store, or a test, puts a subclass in its place. Main thread only.
template <class T>
class Sdk {
public:
    Sdk(const Sdk&) = delete;
    virtual ~Sdk() = default;

    static T& Current() {
        if (!*current) *current = std::make_unique<T>();
        return **current;
    }

    /// For the rest of this run. Call it before the first scene loads.
    template <std::derived_from<T> Substitute, class... Args>
    static Substitute& Replace(Args&&... args) {
        *current = std::make_unique<Substitute>(std::forward<Args>(args)...);
        return static_cast<Substitute&>(**current);
    }

protected:
    Sdk() = default;

private:
    static inline PerRun<std::unique_ptr<T>> current;
};

}  // namespace Engine
