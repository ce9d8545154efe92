#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"

namespace Engine {

namespace Detail {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    std::size_t SubscriberCount() const;
    bool HasSubscribers() const { return SubscriberCount() > 0; }
    /// Ends every subscription.
    void Clear();

protected:
    /// One `Raise` on the stack. It keeps the handlers alive if one of them destroys the event.
    struct Delivery {
        explicit Delivery(EventBase& event) : event(&event), outer(event.delivery) { event.delivery = this; }
        Delivery(const Delivery&) = delete;
        ~Delivery() {
            if (!event) return;
            event->delivery = outer;
            if (sawEnded) event->DropEnded();
        }

        EventBase* event;  ///< Null once the event is gone.
        Delivery* outer;
        bool sawEnded = false;
        std::vector<std::shared_ptr<Link>> orphans;
    };

    Subscription Add(std::shared_ptr<Link> link);

    std::vector<std::shared_ptr<Link>> links;

private:
    void DropEnded();

    Delivery* delivery = nullptr;
};

}  // namespace Detail

/// Calls its handlers at once, in the order they subscribed. A handler may subscribe, unsubscribe, raise or destroy
/// anything meanwhile; one that subscribes during a delivery hears the next. An exception from a handler reaches the
/// raiser and skips the later handlers. Several threads may subscribe and unsubscribe at once, but not during a
/// delivery on another.
template <class... Args>
class Event : public Detail::EventBase {
public:
    /// The subscription ends with `owner`.
    Subscription Subscribe(const Lifetime& owner, std::function<void(Args...)> handler) {
        return Add(std::make_shared<Handler>(owner, std::move(handler)));
    }

    /// Subscribes an operation of `owner` itself.
    template <class Owner, class Class, class... Parameters>
    Subscription Subscribe(Owner* owner, void (Class::*handler)(Parameters...)) {
        return Subscribe(owner, [owner, handler](Args... args) { (owner->*handler)(args...); });
    }

    void Raise(Args... args) {
        Delivery delivery(*this);
        for (std::size_t i = 0, count = links.size(); i < count && delivery.event; ++i) {
            const auto& handler = static_cast<const Handler&>(*links[i]);
            if (handler.IsLive()) {
                handler.call(args...);
            } else {
                delivery.sawEnded = true;
            }
        }
    }

private:
    struct Handler final : Detail::Link {
        Handler(const Lifetime& owner, std::function<void(Args...)> call) : Link(owner), call(std::move(call)) {}
        std::function<void(Args...)> call;
    };
};

}  // namespace Engine
