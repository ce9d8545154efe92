#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/event.h"

namespace Engine {

/// The value of a stream that only tells that something happened.
struct Unit {};

/// The listening side of a series of values that may come to an end.
template <class T>
class Stream {
public:
    using OnNext = std::function<void(const T&)>;
    using OnCompleted = std::function<void()>;
    using Source = std::function<Subscription(const Lifetime& owner, OnNext, OnCompleted)>;

    explicit Stream(Source source) : source(std::move(source)) {}

    /// The subscription ends with `owner`.
    Subscription Subscribe(const Lifetime& owner, OnNext onNext, OnCompleted onCompleted = {}) const {
        return source(owner, std::move(onNext), std::move(onCompleted));
    }

    /// Subscribes an operation of `owner` itself.
    template <class Owner, class Class>
    Subscription Subscribe(Owner* owner, void (Class::*onNext)(const T&)) const {
        return Subscribe(owner, [owner, onNext](const T& value) { (owner->*onNext)(value); });
    }

private:
    Source source;
};

/// The sending side of a stream. It delivers as an `Event` does.
template <class T>
class Subject {
public:
    void Emit(const T& value) { state->signals.Raise(&value); }

    /// Tells every subscriber, present or future, that no more values will come.
    void Complete() {
        const auto held = state;
        if (std::exchange(held->isCompleted, true)) return;
        held->signals.Raise(nullptr);
        held->signals.Clear();
    }

    Stream<T> AsStream() const {
        return Stream<T>([held = state](const Lifetime& owner, auto onNext, auto onCompleted) {
            if (held->isCompleted) {
                if (onCompleted) onCompleted();
                return Subscription();
            }
            return held->signals.Subscribe(owner, [onNext, onCompleted](const T* value) {
                if (value) return onNext(*value);
                if (onCompleted) onCompleted();
            });
        });
    }

private:
    struct State {
        Event<const T*> signals;  ///< Null announces the end.
        bool isCompleted = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
