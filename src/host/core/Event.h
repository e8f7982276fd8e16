#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "host/core/Ref.h"

namespace host {

// Names one addition of a listener to one event.
enum class ListenerId : uint32_t { None };

// Counts the listeners that every event holds, living or not yet swept away, so that a leak of them shows.
class ListenerTally {
public:
    ListenerTally() { s_count.fetch_add(1, std::memory_order_relaxed); }
    ListenerTally(const ListenerTally&) : ListenerTally() {}
    ListenerTally& operator=(const ListenerTally&) = default;
    ~ListenerTally() { s_count.fetch_sub(1, std::memory_order_relaxed); }

    static size_t Count() { return s_count.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<size_t> s_count = 0;
};

// A list of callbacks, each of which belongs to an owner and ends with it.
//
// Raising calls the listeners that were there when it began, in the order of their addition, skipping only those whose
// owner has died. An error in a listener ends the raise and reaches the raiser. A listener may destroy the event.
template <class... Args>
class Event {
public:
    // The callback takes the event's arguments, or none.
    template <class Callback>
    ListenerId Add(const Object& owner, Callback callback) {
        return Append(owner, {}, Adapt(std::move(callback)));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Add(T* owner, Method method) {
        return Append(*owner, KeyOf(method), Adapt(std::bind_front(method, owner)));
    }

    void Remove(ListenerId id) {
        RemoveLast([id](const Listener& listener) { return listener.id == id; });
    }

    // Removes the last addition of this method of this object, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveLast([owner, key = KeyOf(method)](const Listener& listener) {
            return listener.owner.Get() == owner && listener.method == key;
        });
    }

    void Clear() { _listeners.reset(); }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.owner) (*listener.call)(args...);
        }
    }

    size_t ListenerCount() const {
        if (!_listeners) return 0;
        return std::ranges::count_if(*_listeners, [](const Listener& listener) { return bool(listener.owner); });
    }

private:
    using Call = std::function<void(Args...)>;
    using MethodKey = std::array<uintptr_t, 2>;

    struct Listener {
        Ref<const Object> owner;
        ListenerId id;
        MethodKey method;
        std::shared_ptr<Call> call;  // Shared, so a callback keeps its state when the list is copied.
        ListenerTally tally;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(&key, &method, sizeof(key));
        return key;
    }

    template <class Callback>
    static Call Adapt(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            return callback;
        } else {
            return [callback = std::move(callback)](Args...) mutable { callback(); };
        }
    }

    ListenerId Append(const Object& owner, MethodKey method, Call call) {
        const auto id = static_cast<ListenerId>(++_lastId);
        Edit().push_back({owner, id, method, std::make_shared<Call>(std::move(call))});
        return id;
    }

    template <class Test>
    void RemoveLast(Test test) {
        std::vector<Listener>& listeners = Edit();
        const auto found = std::find_if(listeners.rbegin(), listeners.rend(), test);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    // The list, free of dead listeners, and copied first if a raise is walking it.
    std::vector<Listener>& Edit() {
        if (!_listeners) {
            _listeners = std::make_shared<std::vector<Listener>>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        }
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener.owner; });
        return *_listeners;
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
    uint32_t _lastId = 0;
};

}  // namespace host
