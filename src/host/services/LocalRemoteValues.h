#pragma once

#include <optional>

#include "host/services/RemoteValues.h"

namespace host {

// Fetches one JSON object from the setting `remoteConfigUrl`, if that is set, and keeps it for the next run.
class LocalRemoteValues : public RemoteValues {
public:
    Routine Configure(Settings settings) override;
    Routine SetDefaults(Map defaults) override;
    Routine FetchAndActivate() override;
    Map Active() const override;

private:
    bool IsFresh() const;

    Settings _settings;
    Map _defaults;
    // Nothing until a fetch of this run has succeeded.
    std::optional<Map> _fetched;
    double _fetchTime = 0;
};

}  // namespace host
