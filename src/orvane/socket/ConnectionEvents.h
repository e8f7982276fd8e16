#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Event.h"
#include "orvane/sdk/KeyValues.h"

namespace Orvane {

// What happens to the connection itself, for a receiver that takes it.
enum class ConnectionEvents { Connected = 0, Disconnected = 1, Error = 2 };

// One subscription of a registered receiver: to a named event, or to a kind of connection event.
struct CallbackInfo {
    std::string eventName;
    std::optional<ConnectionEvents> eventType;
    host::ListenerId callback = host::ListenerId::None;
};

// A log event kept for later.
struct EventCache {
    std::string eventName;
    KeyValues parameters;
};

}  // namespace Orvane
