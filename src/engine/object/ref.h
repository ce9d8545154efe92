#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Object;
template <class T>
class Ref;

namespace Detail {

/// One row of the object table. Rows never move and are reused; the generation tells their tenants apart.
struct Slot {
    Object* object = nullptr;
    std::uint64_t generation = 1;
};

/// Stands in for a row where there is no object, so that a liveness test is always one comparison.
inline constexpr Slot vacantSlot;

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace Detail

/// Tells whether an object still exists, without keeping it alive. Subscriptions, timers, tasks and tweens take one
/// as their owner: pass `this`, an object or a `Ref`. A default one has already ended.
class Lifetime {
public:
    constexpr Lifetime() = default;
    constexpr Lifetime(const Detail::Slot& slot) : slot(&slot), generation(slot.generation) {}
    Lifetime(const Object& object);
    Lifetime(const Object* object);
    template <class T>
    Lifetime(const Ref<T>& ref) : Lifetime(ref.lifetime) {}

    bool IsAlive() const { return slot->generation == generation; }
    /// Null once the object is destroyed, and for `Detached`.
    Object* GetObject() const { return IsAlive() ? slot->object : nullptr; }

    bool operator==(const Lifetime&) const = default;

private:
    const Detail::Slot* slot = &Detail::vacantSlot;
    std::uint64_t generation = 0;
};

/// The owner of work that must outlive its scene. Such work may hold `Ref`s, but never `this`.
inline constexpr Lifetime Detached{Detail::vacantSlot};

/// A handle to an engine object, or to an interface of one. It is false once the object is destroyed, and using it
/// in that state throws. A destroyed object compares equal to an empty handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : pointer(object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            lifetime = Lifetime(static_cast<const Object*>(object));
        } else {
            lifetime = Lifetime(dynamic_cast<const Object*>(object));
        }
    }

    /// Converts to a base or an interface. Every handle converts to `Ref<Object>`, also that of an interface.
    template <class U>
        requires(!std::same_as<U, T> && (std::same_as<std::remove_const_t<T>, Object> || std::convertible_to<U*, T*>))
    Ref(const Ref<U>& other) : lifetime(other.lifetime) {
        if constexpr (std::same_as<std::remove_const_t<T>, Object>) {
            pointer = lifetime.GetObject();
        } else {
            pointer = other.Get();
        }
    }

    explicit operator bool() const { return lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) Detail::ThrowEmptyRef(typeid(T*));
        return *pointer;
    }

    /// Null when empty or destroyed. The pointer is good until the end of the frame.
    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifetime.GetObject() == other.lifetime.GetObject();
    }
    bool operator==(const Ref& other) const { return lifetime.GetObject() == other.lifetime.GetObject(); }

private:
    friend class Lifetime;
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    Lifetime lifetime;
};

}  // namespace Engine
