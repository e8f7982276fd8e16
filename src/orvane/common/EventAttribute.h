#pragma once

#include <concepts>
#include <string_view>

namespace OrvaneCommon {

// Names an event: on an event class as `static constexpr EventAttribute kEvent{"name"};`, and on a receiving method
// where its behaviour lists it.
struct EventAttribute {
    std::string_view messageName;
    bool log = false;
};

template <class T>
concept HasEventAttribute = requires {
    { T::kEvent } -> std::convertible_to<EventAttribute>;
};

}  // namespace OrvaneCommon
