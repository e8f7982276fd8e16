#pragma once

#include <concepts>

#include "host/core/Event.h"
#include "host/core/Immortal.h"

namespace Kivro {

// Marks a type that travels on an event channel.
struct IEvent {};

// The one channel for events of type T. A post calls the listeners at once, in the order in which they subscribed;
// changes made meanwhile count from the next post. A subscription ends with its owner.
template <std::derived_from<IEvent> T>
class StaticBus {
public:
    // Takes `(this, &Class::Method)` or `(owner, callback)`. The listener may leave out the argument.
    template <class Owner, class Listener>
    static host::ListenerId Subscribe(Owner&& owner, Listener listener) {
        return Listeners().Add(owner, std::move(listener));
    }

    // Takes `(this, &Class::Method)` or what Subscribe answered, and removes the last such subscription.
    template <class... Key>
    static void Unsubscribe(Key... key) {
        Listeners().Remove(key...);
    }

    static void Post(const T& event = {}) { Listeners().Raise(event); }

private:
    static host::Event<const T&>& Listeners() {
        static host::Immortal<host::Event<const T&>> s_Action;
        return *s_Action;
    }
};

}  // namespace Kivro
