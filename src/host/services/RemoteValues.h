#pragma once

#include <chrono>
#include <map>
#include <string>

#include "host/core/Task.h"

namespace host {

// A service that hands out settings which can change without a new build. What fails raises an Error.
class RemoteValues {
public:
    using Map = std::map<std::string, std::string>;

    struct Settings {
        std::chrono::milliseconds fetchTimeout{};
        // A fetch that comes sooner after a successful one changes nothing.
        std::chrono::milliseconds minimumFetchInterval{};
    };

    virtual ~RemoteValues() = default;

    virtual Routine Configure(Settings settings) = 0;
    // The values of keys that no fetch has delivered.
    virtual Routine SetDefaults(Map defaults) = 0;
    // After a failure, the values of the last successful fetch stay active, even if that was in an earlier run.
    virtual Routine FetchAndActivate() = 0;
    virtual Map Active() const = 0;
};

}  // namespace host
