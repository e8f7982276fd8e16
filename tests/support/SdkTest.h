#pragma once

#include "host/services/LocalAdMediation.h"
#include "support/HostTest.h"

// A running host in which the SDK can be started, on a calendar that follows the frames.
class SdkTest : public HostTest {
protected:
    void SetUp() override;

    // Lays these lines of YAML over the shipped settings.
    void Set(const std::string& settings);
    // Starts the SDK, and runs until its ads have loaded and the first app-open ad is over.
    void StartSdk();

    static host::LocalAdMediation& Mediation();
    // The records of a file of JSON lines in the data folder whose `key` is `value`.
    std::vector<host::Value> Records(const std::string& file, std::string_view key, std::string_view value) const;
    std::vector<host::Value> AnalyticsEvents(std::string_view name) const {
        return Records("analytics.jsonl", "event", name);
    }
    // Where the element whose path ends so is on the screen, if it shows.
    static std::optional<host::Rect> Showing(std::string_view pathEnd);
    void Tap(std::string_view pathEnd);
};
