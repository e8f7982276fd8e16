#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "host/core/Ref.h"
#include "orvane/common/BaseEvent.h"

namespace OrvaneCommon {

// The arguments of a pushed event. An event object travels as a `const BaseEvent*`.
using EventDatas = std::vector<std::any>;

// Hands named events to the methods that receivers have entered under those names.
class EventManager {
public:
    using Method = std::function<void(const EventDatas&)>;

    // One receiver of a name; it is skipped once its object has gone.
    struct Receiver {
        const host::Object* parent = nullptr;
        host::Ref<const host::Object> alive;
        Method method;
    };

    static constexpr std::string_view TAG = "EventManager";

    // Enters the names of these event classes.
    template <class... EventTypes>
    static void Init() {
        (Enter<EventTypes>(), ...);
    }

    // A receiver is entered at most once under a name.
    static void AddEvent(std::string_view eventName, const host::Object& parent, Method method);
    static void RemoveEvent(std::string_view eventName, const host::Object& parent);

    // Pushes the event under its name, as the one argument.
    static void PushEvent(const BaseEvent& baseEvent);
    // Calls each receiver of the name, in the order they came; an error in one ends the push and reaches the caller.
    static void PushEvent(std::string_view eventName, const EventDatas& datas);

    static inline std::map<std::string, std::type_index, std::less<>> eventMap;
    static inline std::map<std::string, std::vector<Receiver>, std::less<>> allEventDic;

private:
    template <class T>
    static void Enter() {
        static_assert(std::is_base_of_v<BaseEvent, T> && HasEventAttribute<T>, "an event class states its name");
        eventMap.insert_or_assign(std::string(T::kEvent.messageName), std::type_index(typeid(T)));
    }
};

}  // namespace OrvaneCommon
