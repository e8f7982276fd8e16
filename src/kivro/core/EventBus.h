#pragma once

#include <map>

#include "kivro/core/StaticBus.h"

namespace Kivro {

// Keeps every bus's listeners for events of type T.
template <std::derived_from<IEvent> T>
class EventBusDispatcher {
public:
    template <class Owner, class Listener>
    static host::ListenerId Subscribe(const host::Object& bus, Owner&& owner, Listener listener) {
        Channel& channel = Channels()[&bus];
        // A new bus may stand at the address of one that is gone.
        if (!channel.bus) channel = {bus, {}};
        return channel.listeners.Add(owner, std::move(listener));
    }

    template <class... Key>
    static void Unsubscribe(const host::Object& bus, Key... key) {
        if (Channel* channel = Find(bus)) channel->listeners.Remove(key...);
    }

    static void Dispatch(const host::Object& bus, const T& event) {
        if (const Channel* channel = Find(bus)) channel->listeners.Raise(event);
    }

private:
    struct Channel {
        host::Ref<const host::Object> bus;
        host::Event<const T&> listeners;
    };

    static std::map<const host::Object*, Channel>& Channels() {
        static host::Immortal<std::map<const host::Object*, Channel>> s_Actions;
        return *s_Actions;
    }

    static Channel* Find(const host::Object& bus) {
        const auto found = Channels().find(&bus);
        return found != Channels().end() && found->second.bus ? &found->second : nullptr;
    }
};

// The side of a bus that can only listen. The arguments are those of StaticBus.
class IReadOnlyEventBus : public host::Object {
public:
    template <class T, class Owner, class Listener>
    host::ListenerId Subscribe(Owner&& owner, Listener listener) const {
        return EventBusDispatcher<T>::Subscribe(*this, owner, std::move(listener));
    }

    template <class T, class... Key>
    void Unsubscribe(Key... key) const {
        EventBusDispatcher<T>::Unsubscribe(*this, key...);
    }
};

// The side of a bus that can post as well.
class IEventBus : public IReadOnlyEventBus {
public:
    template <class T>
    void Post(const T& event = {}) const {
        EventBusDispatcher<T>::Dispatch(*this, event);
    }
};

// Event channels that belong to one object instead of the whole game.
class EventBus final : public IEventBus {};

}  // namespace Kivro
