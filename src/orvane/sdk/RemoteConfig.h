#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/sdk/AdsConfig.h"
#include "orvane/sdk/UserClassification.h"

namespace host {
class Fields;
}

namespace Orvane {

// The ad policy, which is set remotely. Times are seconds, and all of them read 0 in test mode.
class RemoteConfig {
public:
    // The record in use: the defaults, until a fetch replaces it.
    static RemoteConfig& CONFIG();
    static void SetTestMode() { isTestMode = true; }

    // The fields that come from the remote map.
    void Describe(host::Fields& field);
    // Fills the other fields from those. Malformed JSON is logged, and gives way to the defaults.
    void DecodeData();

    // Whether this build is new enough to show no interstitial, banner or app-open ad.
    bool IsUpAppVersion() const;
    bool IsBlockAds(std::string_view placement) const { return setBlockAds.contains(placement); }
    bool IsShowAppOpenFirst() const;

    float GetTimeStartToShowInterstitial() const;
    float GetTimeBetweenShowInterstitial() const;
    float GetTimeStartToShowBanner() const { return Seconds(adsConfig.timeStartToShowBanner); }
    float GetTimeStartToShowMREC() const { return Seconds(adsConfig.timeStartToShowMREC); }
    float GetTimeStartToShowAppOpen() const { return Seconds(adsConfig.timeStartToShowAppOpen); }
    float GetTimeBetweenShowBannerCollapsible() const { return Seconds(adsConfig.timeBetweenShowBannerCollapsible); }

    // The number of rewarded ads that puts a player in the reward flow.
    int GetSessionCheckChangeFlow() const;
    float GetTimeStartToShowInterstitialFlowInter() const { return GetTimeBetweenToShowInterstitialFlowInter(); }
    float GetTimeBetweenToShowInterstitialFlowInter() const {
        return Seconds(userClassification.timeBetweenShowInterstitialFlowInterstitial);
    }
    float GetTimeStartToShowInterstitialFlowReward() const { return GetTimeBetweenToShowInterstitialFlowReward(); }
    float GetTimeBetweenToShowInterstitialFlowReward() const {
        return Seconds(userClassification.timeBetweenShowInterstitialFlowReward);
    }

    static inline bool isTestMode = false;

    int upAppVersion = -1;
    std::optional<std::string> adsConfigStr;
    bool logEnable = true;
    std::string blockAdsStr = "test1,test2";
    bool config_baner = false;
    bool config_inter = true;
    bool config_user_classification = false;
    std::optional<std::string> user_classification;

    AdsConfig adsConfig;
    UserClassification userClassification;
    std::set<std::string, std::less<>> setBlockAds;

private:
    static float Seconds(float configured) { return isTestMode ? 0 : configured; }
};

}  // namespace Orvane
