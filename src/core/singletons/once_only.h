#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "engine/types/type.h"

namespace Vekora {

/// A value that is worked out on its first read. That outcome stands for good: the same value for every later
/// reader, or the same failure. Threads that read meanwhile wait for it.
template <class T>
class OnceOnly {
public:
    explicit OnceOnly(std::function<T()> factory) : factory(std::move(factory)) {}

    bool HasValue() const { return hasValue; }

    const T& Value() {
        if (hasValue) return value;
        const std::scoped_lock lock(mutex);
        if (isRunning) throw std::logic_error(Engine::DottedName(typeid(T)) + " was read during its own creation");
        if (!hasValue && !failure) RunFactory();
        if (failure) std::rethrow_exception(failure);
        return value;
    }

private:
    void RunFactory() {
        isRunning = true;
        try {
            value = factory();
            hasValue = true;
        } catch (...) {
            failure = std::current_exception();
        }
        isRunning = false;
    }

    std::function<T()> factory;
    std::recursive_mutex mutex;  ///< Lets the factory's own thread in again, to be told off instead of hanging.
    std::atomic<bool> hasValue = false;
    bool isRunning = false;
    T value{};
    std::exception_ptr failure;
};

}  // namespace Vekora
