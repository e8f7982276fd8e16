#pragma once

#include <functional>
#include <string>

#include "host/core/Object.h"

namespace Game {

// The game's way to ads. While the SDK is not running, none is ever ready.
class AdsHelper {
public:
    // `onReward` hears whether the reward was earned, unless `owner` has gone by then or the ad fails to appear. With
    // no ad ready, the player gets a toast and it hears false at once.
    static void ShowRewarded(const host::Object& owner, std::function<void(bool)> onReward, std::string placement);

    // Only a request: the SDK's pacing decides.
    static void ShowInterstitial(const std::string& placement);
    static bool IsInterstitialOKToShow();
    // Warns the player with the ad-break screen first.
    static void ShowInterstitialBreak();

    static void ShowBanner();
};

}  // namespace Game
