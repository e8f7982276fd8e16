#pragma once

#include "host/services/Attribution.h"
#include "host/services/Journal.h"

namespace host {

// Attribution that never leaves the device: each record is a line of a file.
class LocalAttribution : public Attribution {
public:
    void Start(const Settings& settings) override;
    void TrackEvent(const std::string& token, const Parameters& parameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    // Made at random once, and kept in the preferences.
    Task<std::string> DeviceId() override;

private:
    void Track(std::string_view kind, Value record, const Parameters& parameters) const;

    Journal _journal{"attribution.jsonl"};
    Settings _settings;
};

}  // namespace host
