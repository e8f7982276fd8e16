#pragma once

#include <concepts>
#include <string_view>

namespace Orvane {

// Names the socket event under which a message record travels. A record states it as
// `static constexpr EventIO kEventIO{"init_session"};`.
struct EventIO {
    std::string_view Name;
};

template <class T>
concept HasEventIO = requires {
    { T::kEventIO } -> std::convertible_to<EventIO>;
};

}  // namespace Orvane
