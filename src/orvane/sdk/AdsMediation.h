#pragma once

#include "host/services/AdMediation.h"
#include "host/tween/Tween.h"
#include "orvane/sdk/IAdsManager.h"

namespace Orvane {

// The ad back end over the mediation service. It keeps an ad of each configured kind loaded, and reports what they
// earn.
class AdsMediation : public host::Object, public IAdsManager {
public:
    // Starts the service.
    AdsMediation();

    void ShowInterstitial(ClosedCallback onClosed) override;
    bool IsInterstitialReady() const override { return IsReady(host::AdFormat::Interstitial); }
    void ShowRewarded(RewardCallback onRewarded) override;
    bool IsRewardedReady() const override { return IsReady(host::AdFormat::Rewarded); }
    void ShowAppOpen(ClosedCallback onClosed) override;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMREC(AdsViewPosition position) override;
    void HideMREC() override { SetMrecShown(false); }

    host::Event<> eventBannerLoaded;

private:
    void OnInitialised();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpAppOpen();
    void SetUpMrec();

    // `retryAttempt` counts the failed loads since the last success, and `reload` is the reload that waits.
    void KeepLoaded(host::AdFormat format, int& retryAttempt, host::Tween& reload);
    void ScheduleReload(host::AdFormat format, int& retryAttempt, host::Tween& reload);
    void Load(host::AdFormat format);
    bool IsReady(host::AdFormat format) const;
    void SetMrecShown(bool shown);
    void ReportImpression(const host::AdImpression& impression);

    host::AdMediation& _service;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    host::Tween _tweenInterstitial;
    host::Tween _tweenRewardedVideo;
    bool _isRewarded = false;

    // Each is that of the latest show.
    ClosedCallback _eventInterstitialClosed;
    RewardCallback _eventRewarded;
    ClosedCallback _eventAppOpenClosed;
};

}  // namespace Orvane
