#pragma once

#include <map>
#include <string>

#include "host/scene/Scene.h"
#include "orvane/socket/ILogger.h"

namespace Orvane {

// Tracks the events that the attribution service has a token for, and every ad revenue.
class AttributionLogger : public host::Component, public ILogger {
public:
    void Describe(host::Fields& field) override;  // eventToTokens

    void Log(std::string_view eventName, const KeyValues& parameters) override;
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const KeyValues& otherParameters) override;

    // From an event's name to the service's token of it.
    std::map<std::string, std::string, std::less<>> eventToTokens;
};

}  // namespace Orvane
