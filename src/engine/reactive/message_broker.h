#pragma once

#include <mutex>

#include "engine/object/per_run.h"
#include "engine/reactive/stream.h"

/// One channel for each type of message, for the whole run. A channel delivers as an `Event` does, and to one
/// thread at a time; that thread may publish again from a handler.
namespace Engine::MessageBroker {

template <class T>
struct Channel {
    static Channel& Get() {
        static PerRun<Channel> channel;
        return *channel;
    }

    std::recursive_mutex mutex;
    Event<const T&> event;
};

template <class T>
void Publish(const T& message) {
    Channel<T>& channel = Channel<T>::Get();
    const std::scoped_lock lock(channel.mutex);
    channel.event.Raise(message);
}

/// The stream never completes.
template <class T>
Stream<T> Receive() {
    return Stream<T>([](const Lifetime& owner, auto onNext, const auto&) {
        Channel<T>& channel = Channel<T>::Get();
        const std::scoped_lock lock(channel.mutex);
        return channel.event.Subscribe(owner, std::move(onNext));
    });
}

}  // namespace Engine::MessageBroker
