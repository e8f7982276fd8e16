/*
 * Ties each threshold and pacing time to its key in the remote JSON; a key must match the server's
 * spelling, while the defaults stand in the header.
 */
#include "orvane/sdk/UserClassification.h"

#include "host/content/Fields.h"

namespace Orvane {

void UserClassification::Describe(host::Fields& field) {
    field("rewardCountChangeFlow", rewardCountChangeFlow);
    field("timeCheckChangeFlow", timeCheckChangeFlow);
    field("timeBetweenShowInterstitialFlowReward", timeBetweenShowInterstitialFlowReward);
    field("timeBetweenShowInterstitialFlowInterstitial", timeBetweenShowInterstitialFlowInterstitial);
}

}  // namespace Orvane
