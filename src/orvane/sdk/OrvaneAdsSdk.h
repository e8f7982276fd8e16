#pragma once

#include <memory>
#include <string>

#include "orvane/sdk/IAdsManager.h"
#include "orvane/sdk/KeyValues.h"

namespace Orvane {

// The front of the ads: it decides by the remote policy whether one may show, paces the full-screen ones, and logs
// them. Before InitAds no ad is ever ready.
class OrvaneAdsSdk {
public:
    static void InitAds();

    // Answers false if it was refused. The callback comes when the ad closes or, without an ad, at once.
    static bool ShowInterstitial(ClosedCallback onClosed, const std::string& placement,
                                 const KeyValues& parameters = {});
    static bool ShowInterstitial(const std::string& placement, const KeyValues& parameters = {});
    static bool IsInterstitialReady();
    static bool IsInterstitialOKToShow();
    static bool CheckNeedShowInterstitial();

    // With free ads, or at a blocked placement, the reward is earned at once.
    static void ShowRewarded(RewardCallback onReward, const std::string& placement, const KeyValues& parameters = {});
    static bool IsRewardedReady();

    static void ShowAppOpen(ClosedCallback actionComplete = {});

    static bool IsBannerOKToShow();
    static void ShowBanner();
    static void HideBanner();
    static void ReloadBanner();

    static bool IsMRECOKToShow();
    static bool ShowMREC(const std::string& placement, AdsViewPosition position);
    static void HideMREC();

    static bool IsBlockAds(const std::string& placement);

private:
    static bool IsAppOpenOKToShow();
    // Logs the refusal, in the name of this kind of ad.
    static bool IsTooSoon(std::string_view kind, double gapSeconds);
    static void NoteFullScreenAd();

    static inline std::unique_ptr<IAdsManager> s_adsManager;
    // The game time at which a full-screen ad last appeared or closed.
    static inline double s_lastTimeShowInter = 0;
};

}  // namespace Orvane
