/*
 * Passes typed values to and from the stored settings, choosing the whole-number or the
 * floating-point call at compile time.
 */
#include "game/economy/economy.h"

#include "engine/storage/stored_settings.h"

namespace Vekora::Brisko {

template <class T>
T Economy::Stored<T>::Get() const {
    if constexpr (std::is_same_v<T, int>) {
        return Engine::StoredSettings::GetInt(key, whenAbsent);
    } else {
        return Engine::StoredSettings::GetFloat(key, whenAbsent);
    }
}

template <class T>
void Economy::Stored<T>::Set(T value) const {
    if constexpr (std::is_same_v<T, int>) {
        Engine::StoredSettings::SetInt(key, value);
    } else {
        Engine::StoredSettings::SetFloat(key, value);
    }
}

template <class T>
void Economy::Stored<T>::Add(T value) const {
    if constexpr (std::is_same_v<T, int>) {
        // A double holds the sum of two ints exactly, so 2147483647 + 1 does not overflow before
        // `Truncate` brings it into range.
        Set(Engine::Truncate(static_cast<double>(Get()) + value));
    } else {
        Set(Get() + value);
    }
}

// The header only declares these members, so other sources link against these two instances. A
// further value type needs its own line here.
template struct Economy::Stored<int>;
template struct Economy::Stored<float>;

}  // namespace Vekora::Brisko
