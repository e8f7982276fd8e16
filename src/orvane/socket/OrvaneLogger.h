#pragma once

#include <vector>

#include "host/scene/Scene.h"
#include "orvane/socket/ILogger.h"

namespace Orvane {

// Hands every event and ad revenue on to each logger on its object: the socket logger, analytics, attribution.
class OrvaneLogger : public host::Component, public ILogger {
public:
    static host::Ref<OrvaneLogger> Instance() { return s_instance; }

    void Log(std::string_view eventName, const KeyValues& parameters) override;
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const KeyValues& otherParameters) override;
    // The component must be a logger too.
    void AddLogger(host::Component& logger);

    size_t LoggerCount() const { return loggers.size(); }

protected:
    void OnCreate() override;

private:
    // A logger that has gone is skipped.
    struct Entry {
        host::Ref<host::Component> component;
        ILogger* logger = nullptr;
    };

    template <class Call>
    void ForEachLogger(Call call);

    static inline host::Ref<OrvaneLogger> s_instance;

    std::vector<Entry> loggers;
};

}  // namespace Orvane
