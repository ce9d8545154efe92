#include "engine/reactive/event.h"

#include <algorithm>

namespace Engine::Detail {

EventBase::~EventBase() {
    Clear();
    for (Delivery* running = delivery; running; running = running->outer) {
        running->event = nullptr;
        if (!running->outer) running->orphans = std::move(links);
    }
}

std::size_t EventBase::SubscriberCount() const {
    return std::ranges::count_if(links, [](const auto& link) { return link->IsLive(); });
}

void EventBase::Clear() {
    for (const auto& link : links) link->End();
}

Subscription EventBase::Add(std::shared_ptr<Link> link) {
    const std::scoped_lock lock(SubscriptionMutex());
    // Looking for ended handlers only when the list would grow keeps subscribing cheap and the list bounded.
    if (links.size() == links.capacity()) DropEnded();
    return Subscription(links.emplace_back(std::move(link)));
}

void EventBase::DropEnded() {
    if (!delivery) std::erase_if(links, [](const auto& link) { return !link->IsLive(); });
}

}  // namespace Engine::Detail
