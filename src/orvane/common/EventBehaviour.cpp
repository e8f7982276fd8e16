/*
 * Ties a component's event registrations to its lifetime: names entered on creation are removed on
 * destruction, with eventDicInThis as the record.
 */
#include "orvane/common/EventBehaviour.h"

namespace OrvaneCommon {

void EventBehaviour::OnCreate() {
    for (EventMethod& entry : GetMethodsWithAttribute()) {
        // The method is copied here, before the next line moves it into the record.
        EventManager::AddEvent(entry.attribute.messageName, *this, entry.method);
        eventDicInThis.insert_or_assign(std::string(entry.attribute.messageName), std::move(entry.method));
    }
}

void EventBehaviour::OnDestroy() {
    for (const auto& [name, method] : eventDicInThis) EventManager::RemoveEvent(name, *this);
}

}  // namespace OrvaneCommon
