#pragma once

#include <string_view>

#include "host/content/Value.h"
#include "host/core/Task.h"

namespace host {

// A service that counts what players do.
class Analytics {
public:
    enum class Status { Available, Unavailable };

    static constexpr std::string_view kLoginEvent = "login";

    virtual ~Analytics() = default;

    // Checks, and mends if it can, whatever the service needs on this device.
    virtual Task<Status> CheckDependencies() = 0;
    // The parameters are a map of integers, reals and texts.
    virtual void LogEvent(std::string_view name, const Value& parameters) = 0;
};

}  // namespace host
