#pragma once

#include <vector>

namespace host {
class Fields;
}

namespace Orvane {

// The pacing of ads, in seconds. A start time counts from the game's first start.
struct AdsConfig {
    void Describe(host::Fields& field);

    float timeStartToShowBanner = 0;
    float timeStartToShowMREC = 0;
    float timeStartToShowAppOpen = 0;
    bool showAppOpenFirst = true;
    float timeBetweenShowBannerCollapsible = 30;
    // Each gap holds from the start time at its position on.
    std::vector<float> listTimeBetweenShowInterstitial{30, 22};
    std::vector<float> listTimeStartToShowInterstitial{60, 300};
};

}  // namespace Orvane
