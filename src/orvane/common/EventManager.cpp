/*
 * Keeps a list of receivers for each event name and calls them directly within the push. AddEvent
 * and RemoveEvent tell receivers apart by object address, while PushEvent works on a copy of the
 * list.
 */
#include "orvane/common/EventManager.h"

#include <algorithm>

namespace OrvaneCommon {

void EventManager::AddEvent(std::string_view eventName, const host::Object& parent, Method method) {
    std::vector<Receiver>& receivers = allEventDic[std::string(eventName)];
    // Cleared first, so that a new object at a dead one's address is not taken for a duplicate.
    std::erase_if(receivers, [](const Receiver& receiver) { return !receiver.alive; });
    if (std::ranges::any_of(receivers, [&](const Receiver& receiver) { return receiver.parent == &parent; })) return;
    receivers.push_back({&parent, &parent, std::move(method)});
}

void EventManager::RemoveEvent(std::string_view eventName, const host::Object& parent) {
    const auto found = allEventDic.find(eventName);
    if (found == allEventDic.end()) return;
    std::erase_if(found->second, [&](const Receiver& receiver) { return receiver.parent == &parent; });
}

void EventManager::PushEvent(const BaseEvent& baseEvent) {
    PushEvent(baseEvent.messageName, {std::any(&baseEvent)});
}

void EventManager::PushEvent(std::string_view eventName, const EventDatas& datas) {
    const auto found = allEventDic.find(eventName);
    if (found == allEventDic.end()) return;
    // A copy, since a method may add or remove receivers while the loop runs; one added now waits
    // for the next push.
    const std::vector<Receiver> receivers = found->second;
    for (const Receiver& receiver : receivers) {
        if (receiver.alive) receiver.method(datas);
    }
}

}  // namespace OrvaneCommon
