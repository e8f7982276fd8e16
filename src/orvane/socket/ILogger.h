#pragma once

#include <string_view>

#include "orvane/sdk/KeyValues.h"

namespace Orvane {

// Something that events and ad revenue can be reported to. The fan-out logger finds these among its object's
// components.
class ILogger {
public:
    virtual ~ILogger() = default;

    // `parameters` holds keys and values in turn.
    virtual void Log(std::string_view eventName, const KeyValues& parameters) = 0;
    virtual void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                              const KeyValues& otherParameters) = 0;
};

}  // namespace Orvane
