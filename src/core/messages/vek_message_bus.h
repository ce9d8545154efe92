#pragma once

#include <concepts>

#include "core/messages/vek_events.h"
#include "engine/reactive/message_broker.h"

/// How components that must not know each other talk. There is no queue and no replay: a message reaches those who
/// are subscribed at that moment, in the order they subscribed, before `Publish` returns.
namespace Vekora::VekMessageBus {

/// Delivers to the subscribers of exactly `T`, the type at the call. An exception from a handler reaches the
/// publisher and skips the later handlers.
template <std::derived_from<VekBaseEvent> T>
void Publish(const T& message) {
    Engine::Declare<T>();
    Engine::MessageBroker::Publish(message);
}

template <std::derived_from<VekBaseEvent> T>
Engine::Stream<T> OnEvent() {
    Engine::Declare<T>();
    return Engine::MessageBroker::Receive<T>();
}

}  // namespace Vekora::VekMessageBus
