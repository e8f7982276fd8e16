#pragma once

#include "host/scene/Scene.h"
#include "orvane/socket/ILogger.h"

namespace Orvane {

// Sends events to the analytics service, their pairs as typed parameters. Ad revenue goes elsewhere.
class AnalyticsLogger : public host::Component, public ILogger {
public:
    void Log(std::string_view eventName, const KeyValues& parameters) override;
    void LogAdRevenue(std::string_view, double, std::string_view, const KeyValues&) override {}
};

}  // namespace Orvane
