#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/core/Task.h"

namespace host {

// A service that traces what a player earns the game back to the campaign that brought them.
class Attribution {
public:
    enum class Environment { Sandbox, Production };

    // Names and values that the service hands on with a record.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Settings {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        // Whether the service writes diagnostic lines of its own.
        bool isLogging = true;
    };

    struct AdRevenue {
        // The ad service that paid.
        std::string source;
        double amount = 0;
        std::string currency;
        std::string network{};
        std::string unitId{};
        std::string placement{};
        Parameters parameters{};
    };

    virtual ~Attribution() = default;

    // Nothing is tracked before this.
    virtual void Start(const Settings& settings) = 0;
    virtual void TrackEvent(const std::string& token, const Parameters& parameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    // The service's id of this device, which may take a while to come.
    virtual Task<std::string> DeviceId() = 0;
};

}  // namespace host
