#pragma once

#include <atomic>
#include <map>
#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/core/Task.h"

namespace Orvane {

// Starts the analytics and remote-configuration services, sends the SDK's analytics events, and turns the fetched
// values into the RemoteConfig in use.
class AnalyticsManager {
public:
    // Returns at once. The check of the service, the login event and the fetch follow over the next frames.
    static void Init();

    // Dropped until the service is ready.
    static void Log(std::string_view eventName);
    static void EventLogin();

    // A value that does not fit its field is logged, and leaves the previous record in use.
    static void LoadRemoteConfig();
    static host::Event<>& eventRemoteConfigLoaded();

    // Single remote values. One that is missing, empty or of another kind reads as `def`.
    static std::string GetStringValueConfig(const std::string& key, const std::string& def);
    static int GetIntValueConfig(const std::string& key, int def);
    static bool GetBoolValueConfig(const std::string& key, bool def);
    static float GetFloatValueConfig(const std::string& key, float def);

    // What GetStringValueConfig falls back on when the service fails.
    static inline std::map<std::string, std::string> defaultConfig;

private:
    static host::Routine Start();
    static host::Routine InitRemoteConfig();
    static host::Routine FetchDataAsync();

    static inline std::atomic<bool> s_isReady = false;
};

}  // namespace Orvane
