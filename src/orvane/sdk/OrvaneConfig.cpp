/*
 * Reads the settings record once, by the field names bound in Describe, and hands the same
 * constant object to each caller.
 */
#include "orvane/sdk/OrvaneConfig.h"

#include "host/content/Config.h"

namespace Orvane {

const OrvaneConfig& OrvaneConfig::CONFIG() {
    // Built on the first call and then kept, so a later change to the settings goes unseen.
    static const auto config = host::Config::GetRecord<OrvaneConfig>();
    return config;
}

void OrvaneConfig::Describe(host::Fields& field) {
    field("eventLogUrl", eventLogUrl);
    field("appToken", appToken);
    field("freeAds", freeAds);
    field("networkNative", networkNative);
    field("mediationBanner", mediationBanner);
    field("mediationInterstitial", mediationInterstitial);
    field("mediationRewarded", mediationRewarded);
    field("mediationMREC", mediationMREC);
    field("mediationAppOpen", mediationAppOpen);
    field("attributionAppToken", attributionAppToken);
}

}  // namespace Orvane
