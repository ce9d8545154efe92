/*
 * Ends handlers through weak links: a `Subscription` looks its link up anew on each call, so one
 * whose link is gone is simply inactive, and a `SubscriptionSet` ends its members one by one.
 */
#include "engine/reactive/subscription.h"

#include <algorithm>

namespace Engine {

std::recursive_mutex& Detail::SubscriptionMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

bool Subscription::IsActive() const {
    const auto held = link.lock();
    return held && held->IsLive();
}

void Subscription::End() {
    const std::scoped_lock lock(Detail::SubscriptionMutex());
    if (const auto held = link.lock()) held->End();
    link.reset();
}

void SubscriptionSet::Add(Subscription subscription) {
    // Ended subscriptions are swept out just before the vector would have to grow, so most
    // additions cost no scan.
    if (subscriptions.size() == subscriptions.capacity()) {
        std::erase_if(subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    }
    subscriptions.push_back(std::move(subscription));
}

void SubscriptionSet::Clear() {
    for (Subscription& subscription : subscriptions) subscription.End();
    subscriptions.clear();
}

std::size_t SubscriptionSet::Count() const { return std::ranges::count_if(subscriptions, &Subscription::IsActive); }

}  // namespace Engine
