#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"

// A multicast callback. Subscribers are called in the order in which they came; a subscription ends with its owner.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(const Tracked& owner, Callback callback) {
        std::erase_if(subscribers_, [](const Subscriber& subscriber) { return !*subscriber.alive; });
        subscribers_.push_back({owner.Lifetime(), std::move(callback)});
    }

    // Ends every subscription of that owner.
    void Unsubscribe(const Tracked& owner) {
        std::erase_if(subscribers_, [&](const Subscriber& subscriber) { return subscriber.alive == owner.Lifetime(); });
    }

    void Clear() { subscribers_.clear(); }

    // Calls a snapshot, so a subscriber may subscribe or unsubscribe anyone.
    void operator()(Args... args) const {
        const std::vector<Subscriber> snapshot = subscribers_;
        for (const Subscriber& subscriber : snapshot) {
            if (*subscriber.alive) subscriber.callback(args...);
        }
    }

private:
    struct Subscriber {
        std::shared_ptr<const bool> alive;
        Callback callback;
    };

    std::vector<Subscriber> subscribers_;
};
