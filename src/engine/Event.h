#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Scope.h"

namespace engine {

/// Calls its subscribers in the order in which they came. A subscription ends with its owner's scope.
/// While it is being raised, a handler may subscribe, end subscriptions or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Scope& owner, Handler handler) {
        std::erase_if(subscriptions, [](const Subscription& each) { return each.owner.Ended(); });
        subscriptions.push_back({owner.Token(), std::move(handler)});
    }

    void Raise(Args... args) const {
        for (const Subscription& each : std::vector{subscriptions}) {
            if (!each.owner.Ended()) each.handler(args...);
        }
    }

    /// For an event that happens once: raises it and forgets the subscribers.
    void RaiseAndClear(Args... args) { std::exchange(*this, {}).Raise(args...); }

    void Clear() { subscriptions.clear(); }

    bool HasSubscribers() const {
        return std::ranges::any_of(subscriptions, [](const Subscription& each) { return !each.owner.Ended(); });
    }

private:
    struct Subscription {
        Lifetime owner;
        Handler handler;
    };

    std::vector<Subscription> subscriptions;
};

}  // namespace engine
