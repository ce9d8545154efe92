#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/object/ref.h"

namespace Engine {

namespace Detail {

/// Something that goes on while its owner lives: a handler, a timer, a task. Whoever runs it drops it afterwards.
class Link {
public:
    explicit Link(const Lifetime& owner) : owner(owner) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

    const Lifetime& Owner() const { return owner; }
    bool IsLive() const { return owner.IsAlive(); }
    void End() { owner = {}; }

private:
    Lifetime owner;
};

/// Held while a handler is added or a subscription is ended, so that threads may do those two side by side.
std::recursive_mutex& SubscriptionMutex();

}  // namespace Detail

/// A way to end a handler, a timer or a task before its owner does. Dropping it ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Link> link) : link(std::move(link)) {}

    bool IsActive() const;
    /// Safe at any time and any number of times, also from inside what it ends.
    void End();

private:
    std::weak_ptr<Detail::Link> link;
};

/// Subscriptions that end together.
class SubscriptionSet {
public:
    void Add(Subscription subscription);
    /// Ends them all. The set can be used again.
    void Clear();
    /// How many are still active.
    std::size_t Count() const;

private:
    std::vector<Subscription> subscriptions;
};

}  // namespace Engine
