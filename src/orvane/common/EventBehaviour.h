#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/Scene.h"
#include "orvane/common/EventManager.h"

namespace OrvaneCommon {

// A component whose methods receive named events. It enters them when created and takes them out when destroyed.
// A derived class lists them:
//
//     std::vector<EventMethod> EventMethods() override { return {Receive({"score"}, &Scoreboard::OnScore)}; }
//
// A method takes the pushed arguments in order: a class derived from BaseEvent by reference, anything else by value.
class EventBehaviour : public host::Component {
public:
    struct EventMethod {
        EventAttribute attribute;
        EventManager::Method method;
    };

    void PushEvent(const BaseEvent& baseEvent) const { EventManager::PushEvent(baseEvent); }
    // The receiving methods of this component's type, with their names.
    std::vector<EventMethod> GetMethodsWithAttribute() { return EventMethods(); }
    // The names that the members of this component's type carry: those of its receiving methods.
    std::vector<EventAttribute> GetMembersWithAttribute() {
        std::vector<EventAttribute> attributes;
        for (const EventMethod& entry : EventMethods()) attributes.push_back(entry.attribute);
        return attributes;
    }

    // The names this component has entered.
    std::map<std::string, EventManager::Method> eventDicInThis;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual std::vector<EventMethod> EventMethods() { return {}; }

    template <class T, class... Args>
    EventMethod Receive(EventAttribute attribute, void (T::*method)(Args...)) {
        T* self = static_cast<T*>(this);
        return {attribute, [self, method](const EventDatas& datas) {
                    Call(self, method, datas, std::index_sequence_for<Args...>());
                }};
    }

private:
    template <class T, class... Args, size_t... Index>
    static void Call(T* self, void (T::*method)(Args...), const EventDatas& datas, std::index_sequence<Index...>) {
        if (datas.size() < sizeof...(Args)) {
            throw host::Error("{} takes {} arguments, and the event has {}", host::TypeName<T>(), sizeof...(Args),
                              datas.size());
        }
        (self->*method)(Argument<Args>(datas[Index])...);
    }

    template <class P>
    static P Argument(const std::any& data) {
        using D = std::remove_cvref_t<P>;
        if constexpr (std::is_base_of_v<BaseEvent, D>) {
            const auto* event = std::any_cast<const BaseEvent*>(&data);
            const D* typed = event ? dynamic_cast<const D*>(*event) : nullptr;
            if (!typed) throw host::Error("the event is not a {}", host::TypeName<D>());
            return *typed;
        } else {
            const D* value = std::any_cast<D>(&data);
            if (!value) throw host::Error("an argument of the event is not a {}", host::TypeName<D>());
            return *value;
        }
    }
};

}  // namespace OrvaneCommon
