/*
 * Decides whether an ad may appear and passes the permitted ones to the back end made by InitAds.
 * The decisions combine the remote policy, blocked placements, the ad-free setting and the time
 * since the first open. Full-screen ads share one time stamp, set when they are shown and again
 * when they close, from which the gaps are measured. Before InitAds there is no back end, and
 * requests are declined without touching one.
 */
#include "orvane/sdk/OrvaneAdsSdk.h"

#include "orvane/sdk/AdsMediation.h"
#include "orvane/sdk/AppUtils.h"
#include "orvane/sdk/OrvaneAppOpenManager.h"
#include "orvane/sdk/OrvaneConfig.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "orvane/sdk/RemoteConfig.h"

namespace Orvane {

using enum GameLoggerAdsType;
using enum GameLoggerAdsState;

namespace {

constexpr double kAppOpenGapSeconds = 30;
// An ad that came this early in the run does not hold an app-open ad back.
constexpr double kStartUpSeconds = 15;
constexpr std::string_view kAppOpenPlacement = "AppOpen";

// Read anew at each check, so a configuration loaded during play applies from the next request.
const RemoteConfig& Policy() {
    return RemoteConfig::CONFIG();
}

bool AreAdsFree() {
    return OrvaneConfig::CONFIG().freeAds;
}

bool HasPlayedFor(float seconds) {
    return static_cast<double>(AppUtils::SecondsSinceFirstOpen()) >= seconds;
}

template <class Callback, class... Args>
void Call(const Callback& callback, Args... args) {
    if (callback) callback(args...);
}

}  // namespace

void OrvaneAdsSdk::InitAds() {
    s_lastTimeShowInter = 0;
    s_adsManager = std::make_unique<AdsMediation>();
    host::SceneObject::Create("OrvaneAppOpen").AddComponent<OrvaneAppOpenManager>();
}

bool OrvaneAdsSdk::ShowInterstitial(ClosedCallback onClosed, const std::string& placement,
                                    const KeyValues& parameters) {
    // When no ad is shown the callback runs at once, so a game waiting on it continues. The result
    // is then true only if ads are switched off altogether.
    if (AreAdsFree() || !IsInterstitialOKToShow() || !IsInterstitialReady() || IsBlockAds(placement)) {
        Call(onClosed);
        return AreAdsFree();
    }
    OrvaneSdk::LogAds(INTERSTITIAL, SHOW, placement, parameters);
    NoteFullScreenAd();
    host::Log::Info("Show Interstitial");
    // Captured by value, since the caller's placement and parameters may be gone by the time the
    // ad closes.
    s_adsManager->ShowInterstitial([=] {
        Call(onClosed);
        OrvaneSdk::LogAds(INTERSTITIAL, COMPLETE, placement, parameters);
        // Stamping again makes the gap run from the closing: an ad shown at 100 s and closed at
        // 130 s, with a gap of 30 s, holds the next back until 160 s.
        NoteFullScreenAd();
    });
    return true;
}

bool OrvaneAdsSdk::ShowInterstitial(const std::string& placement, const KeyValues& parameters) {
    return ShowInterstitial(nullptr, placement, parameters);
}

bool OrvaneAdsSdk::IsInterstitialReady() {
    return s_adsManager && s_adsManager->IsInterstitialReady();
}

bool OrvaneAdsSdk::IsInterstitialOKToShow() {
    // The gap is tested last because IsTooSoon writes to the log, which then reports only requests
    // that passed everything else.
    return !Policy().IsUpAppVersion() && Policy().config_inter &&
           HasPlayedFor(Policy().GetTimeStartToShowInterstitial()) &&
           !IsTooSoon("Interstitial", Policy().GetTimeBetweenShowInterstitial());
}

bool OrvaneAdsSdk::CheckNeedShowInterstitial() {
    // Knows no placement, so ShowInterstitial can still decline afterwards if the placement is
    // blocked.
    return !AreAdsFree() && IsInterstitialOKToShow() && IsInterstitialReady();
}

void OrvaneAdsSdk::ShowRewarded(RewardCallback onReward, const std::string& placement, const KeyValues& parameters) {
    // Where ads are off or the placement is blocked, the player gets the reward without watching
    // anything. With no ad ready, the next line answers that nothing was earned.
    if (AreAdsFree() || IsBlockAds(placement)) return Call(onReward, true);
    if (!IsRewardedReady()) return Call(onReward, false);
    OrvaneSdk::LogAds(REWARDED, SHOW, placement, parameters);
    NoteFullScreenAd();
    host::Log::Info("Show Rewarded");
    s_adsManager->ShowRewarded([=](bool isEarned) {
        // Closing without the reward is logged as FAIL, so every closed rewarded ad leaves either
        // a COMPLETE or a FAIL entry.
        OrvaneSdk::LogAds(REWARDED, isEarned ? COMPLETE : FAIL, placement, parameters);
        Call(onReward, isEarned);
        NoteFullScreenAd();
    });
}

bool OrvaneAdsSdk::IsRewardedReady() {
    return s_adsManager && s_adsManager->IsRewardedReady();
}

void OrvaneAdsSdk::ShowAppOpen(ClosedCallback actionComplete) {
    if (!s_adsManager || !IsAppOpenOKToShow()) return Call(actionComplete);
    NoteFullScreenAd();
    OrvaneSdk::LogAds(OPEN_ADS, SHOW, kAppOpenPlacement);
    s_adsManager->ShowAppOpen([=] {
        OrvaneSdk::LogAds(OPEN_ADS, COMPLETE, kAppOpenPlacement);
        Call(actionComplete);
        NoteFullScreenAd();
    });
}

bool OrvaneAdsSdk::IsAppOpenOKToShow() {
    if (!HasPlayedFor(Policy().GetTimeStartToShowAppOpen()) || Policy().IsUpAppVersion()) return false;
    // An ad stamped at 12 s does not delay this one, but one stamped at 40 s holds it back until
    // 70 s. The initial stamp of 0 falls under the first case.
    return s_lastTimeShowInter <= kStartUpSeconds || !IsTooSoon("AppOpen", kAppOpenGapSeconds);
}

bool OrvaneAdsSdk::IsBannerOKToShow() {
    return !Policy().IsUpAppVersion() && Policy().config_baner && HasPlayedFor(Policy().GetTimeStartToShowBanner());
}

void OrvaneAdsSdk::ShowBanner() {
    if (!s_adsManager || !IsBannerOKToShow()) return;
    host::Log::Info("Show Banner");
    s_adsManager->ShowBanner();
}

void OrvaneAdsSdk::HideBanner() {
    if (s_adsManager) s_adsManager->HideBanner();
}

void OrvaneAdsSdk::ReloadBanner() {
    // AdsMediation keeps the empty default of IAdsManager, so with that back end this call has no
    // effect.
    if (s_adsManager) s_adsManager->ReloadBanner();
}

bool OrvaneAdsSdk::IsMRECOKToShow() {
    return HasPlayedFor(Policy().GetTimeStartToShowMREC());
}

bool OrvaneAdsSdk::ShowMREC(const std::string& placement, AdsViewPosition position) {
    if (!s_adsManager || AreAdsFree() || IsBlockAds(placement) || !IsMRECOKToShow()) return false;
    s_adsManager->ShowMREC(position);
    // Says that the request passed the checks here; the back end still ignores it if it has no
    // MREC unit.
    return true;
}

void OrvaneAdsSdk::HideMREC() {
    if (s_adsManager) s_adsManager->HideMREC();
}

bool OrvaneAdsSdk::IsBlockAds(const std::string& placement) {
    return Policy().IsBlockAds(placement);
}

bool OrvaneAdsSdk::IsTooSoon(std::string_view kind, double gapSeconds) {
    const double passed = host::Time::Now() - s_lastTimeShowInter;
    // A gap that has passed exactly is enough. The stamp is that of the latest full-screen ad of
    // any kind, not just an interstitial.
    if (passed >= gapSeconds) return false;
    host::Log::Info("{} not show: Time diff to last interstitial show time is not enough {:.2f}s", kind, passed);
    return true;
}

void OrvaneAdsSdk::NoteFullScreenAd() {
    s_lastTimeShowInter = host::Time::Now();
}

}  // namespace Orvane
