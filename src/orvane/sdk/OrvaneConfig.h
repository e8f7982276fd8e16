#pragma once

#include <string>

namespace host {
class Fields;
}

namespace Orvane {

// The SDK's share of the installation's settings. An empty unit id switches that kind of ad off.
struct OrvaneConfig {
    // Read on first use.
    static const OrvaneConfig& CONFIG();

    void Describe(host::Fields& field);

    // The whole base address of the event log's server, and the game's name there.
    std::string eventLogUrl;
    std::string appToken;

    // No interstitial or rewarded ad is shown, and rewards are simply paid.
    bool freeAds = false;
    std::string networkNative;
    std::string mediationBanner;
    std::string mediationInterstitial;
    std::string mediationRewarded;
    std::string mediationMREC;
    std::string mediationAppOpen;

    // The SDK does not start without it.
    std::string attributionAppToken;
};

}  // namespace Orvane
