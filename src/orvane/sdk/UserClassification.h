#pragma once

namespace host {
class Fields;
}

namespace Orvane {

// What tells players who watch rewarded ads from those who don't, and the pacing of each.
struct UserClassification {
    void Describe(host::Fields& field);

    int rewardCountChangeFlow = 3;
    float timeCheckChangeFlow = 600;
    float timeBetweenShowInterstitialFlowReward = 300;
    float timeBetweenShowInterstitialFlowInterstitial = 60;
};

}  // namespace Orvane
