#pragma once

#include <atomic>

#include "engine/types/codec.h"

namespace Vekora::FireSystem {

/// One value of a grid that the main thread and the spread pass use at the same time. Neither ever waits for the
/// other. Cells say nothing about each other, so no order is kept between them, and a read or a write costs what that
/// of a plain value does.
template <class T>
class SharedCell {
public:
    SharedCell(T value = {}) : value(value) {}
    SharedCell(const SharedCell& other) : value(T(other)) {}
    SharedCell& operator=(const SharedCell& other) { return *this = T(other); }

    operator T() const { return value.load(std::memory_order_relaxed); }
    SharedCell& operator=(T newValue) {
        value.store(newValue, std::memory_order_relaxed);
        return *this;
    }

    T Exchange(T newValue) { return value.exchange(newValue, std::memory_order_relaxed); }

    /// Replaces the value by what `change` makes of it, in one step. `change` may be called more than once.
    template <class Change>
    void Update(Change change) {
        T seen = *this;
        for (T wanted = change(seen); wanted != seen; wanted = change(seen)) {
            if (value.compare_exchange_weak(seen, wanted, std::memory_order_relaxed)) return;
        }
    }

private:
    static_assert(std::atomic<T>::is_always_lock_free);

    std::atomic<T> value;
};

}  // namespace Vekora::FireSystem

template <class T>
struct Engine::Codec<Vekora::FireSystem::SharedCell<T>> {
    using Cell = Vekora::FireSystem::SharedCell<T>;

    static void Read(Cell& cell, const Json& json, Reader& reader) {
        T value{};
        Codec<T>::Read(value, json, reader);
        cell = value;
    }
    static Json Write(const Cell& cell, Writer& writer) { return Codec<T>::Write(cell, writer); }
    static void Copy(Cell& cell, const Cell& original, const Remap&) { cell = original; }
};
