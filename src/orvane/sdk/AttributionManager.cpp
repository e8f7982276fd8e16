/*
 * Starts the attribution service in its production environment with logging off. An empty token
 * throws before the service is touched, so a caller that wants to run without attribution must
 * catch the error.
 */
#include "orvane/sdk/AttributionManager.h"

#include "host/core/Log.h"
#include "host/services/Attribution.h"
#include "host/services/Service.h"
#include "orvane/sdk/OrvaneConfig.h"

namespace Orvane {

using host::Attribution;

void AttributionManager::Init() {
    host::Log::Info("AttributionManager Init");
    const std::string& token = OrvaneConfig::CONFIG().attributionAppToken;
    if (token.empty()) {
        throw host::Error("Please configure the attribution service in OrvaneConfig: attributionAppToken is empty");
    }
    host::Service<Attribution>::Get().Start(
        {.appToken = token, .environment = Attribution::Environment::Production, .isLogging = false});
}

}  // namespace Orvane
