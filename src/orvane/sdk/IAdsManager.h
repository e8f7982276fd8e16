#pragma once

#include <functional>

#include "host/services/AdPosition.h"

namespace Orvane {

using AdsViewPosition = host::AdPosition;
using ClosedCallback = std::function<void()>;
// Hears whether the reward was earned.
using RewardCallback = std::function<void(bool)>;

// A back end that loads and shows ads. An ad that fails to appear leaves its callback uncalled.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual void ShowInterstitial(ClosedCallback onClosed) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowRewarded(RewardCallback onRewarded) = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowAppOpen(ClosedCallback onClosed) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Only for a back end whose banners do not refresh by themselves.
    virtual void ReloadBanner() {}
    virtual void ShowMREC(AdsViewPosition position) = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Orvane
