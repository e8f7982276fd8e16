#pragma once

#include <string>

#include "orvane/common/EventAttribute.h"

namespace OrvaneCommon {

// A named event. A derived class states its name in an EventAttribute and passes `this` to this constructor:
//
//     struct ScoreEvent : BaseEvent {
//         static constexpr EventAttribute kEvent{"score"};
//         ScoreEvent() : BaseEvent(this) {}
//     };
class BaseEvent {
public:
    virtual ~BaseEvent() = default;

    std::string messageName;
    bool log = false;

protected:
    template <class T>
    explicit BaseEvent(const T*) {
        if constexpr (HasEventAttribute<T>) {
            messageName = T::kEvent.messageName;
            log = T::kEvent.log;
        }
    }
};

}  // namespace OrvaneCommon
