#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/reactive/event.h"
#include "engine/types/describe.h"

namespace Engine {

/// A value that tells its subscribers when it changes. Copies of a `Reactive` are the same value with the same
/// subscribers; assigning another one lets go of both.
template <class T>
class Reactive {
public:
    static void Describe(TypeOf<Reactive>& type) {
        type.Property("Value", &Reactive::Value, &Reactive::SetValue, Mark::Public)
            .Property("HasValue", [](const Reactive&) { return true; });
        // Saved files hold the content of every other kind a second time, as the field behind `Value`.
        if constexpr (!std::same_as<T, bool> && !std::same_as<T, int> && !std::same_as<T, std::string>) {
            type.Property("value", &Reactive::Value,
                          [](Reactive& reactive, T value) { reactive.state->value = std::move(value); });
        }
    }

    Reactive() = default;
    explicit Reactive(T value) { state->value = std::move(value); }
    Reactive(const Reactive&) = default;  // No moves: they would leave a value without a state.
    Reactive& operator=(const Reactive&) = default;

    const T& Value() const { return state->value; }

    /// Setting the value that it already has tells nobody.
    void SetValue(T value) {
        if (state->value == value) return;
        state->value = value;
        state->changed.Raise(value);
    }

    /// Calls `handler` now with the current value, and with every new one until `owner` ends.
    Subscription Subscribe(const Lifetime& owner, const std::function<void(const T&)>& handler) const {
        Subscription subscription = state->changed.Subscribe(owner, handler);
        try {
            handler(T(state->value));
        } catch (...) {
            subscription.End();
            throw;
        }
        return subscription;
    }

private:
    struct State {
        T value{};
        Event<const T&> changed;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class T>
struct Codec<Reactive<T>> {
    static void Read(Reactive<T>& reactive, const Json& json, Reader& reader) {
        if (!reader.IsAuthored()) return reader.ReadRecord(TypeFor<Reactive<T>>(), &reactive, json);
        T value = reactive.Value();
        Codec<T>::Read(value, json, reader);
        reactive = Reactive<T>(std::move(value));
    }
    static Json Write(const Reactive<T>& reactive, Writer& writer) {
        return writer.WriteRecord(TypeFor<Reactive<T>>(), &reactive);
    }
    static void Copy(Reactive<T>& reactive, const Reactive<T>& original, const Remap& remap) {
        T value{};
        Codec<T>::Copy(value, original.Value(), remap);
        reactive = Reactive<T>(std::move(value));
    }
};

}  // namespace Engine
