/*
 * Puts the game's own rules in front of the ads SDK: the remote switches, the toast when no
 * rewarded ad is ready, and the break screen before an interstitial. ShowInterstitial checks
 * nothing itself; ShowInterstitialBreak asks IsInterstitialOKToShow first, so no break screen
 * appears when interstitials are switched off.
 */
#include "game/ads/AdsHelper.h"

#include <cctype>

#include "game/data/FactoryPrefab.h"
#include "game/screens/UINotificationText.h"
#include "host/core/Immortal.h"
#include "kivro/view/ViewHelper.h"
#include "orvane/sdk/OrvaneAdsSdk.h"
#include "orvane/sdk/RemoteConfig.h"

namespace Game {

using Orvane::OrvaneAdsSdk;
using Orvane::RemoteConfig;

namespace {

constexpr float kBreakSeconds = 2;

host::Routine TakeBreak() {
    const host::Ref<Kivro::View> screen = co_await Kivro::ViewHelper::PushAsync(FactoryPrefab::adsBreakPopup());
    co_await host::Seconds(kBreakSeconds);
    // The screen may have gone during the wait; the ad is requested either way.
    if (screen) screen->Close();
    AdsHelper::ShowInterstitial("inter_break");
}

}  // namespace

void AdsHelper::ShowRewarded(const host::Object& owner, std::function<void(bool)> onReward, std::string placement) {
    const auto answer = [owner = host::Ref<const host::Object>(&owner), onReward = std::move(onReward)](bool isEarned) {
        // An error in the game's reward must not keep the SDK from loading the next ad.
        if (owner) host::Guarded(*owner, [&] { onReward(isEarned); });
    };
    if (!OrvaneAdsSdk::IsRewardedReady()) {
        UINotificationText::Push("No ads available at the moment, try again later!");
        return answer(false);
    }
    // std::tolower is undefined for negative values, hence the cast to unsigned char. "Shop_Rod"
    // is sent as "shop_rod".
    for (char& letter : placement) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    OrvaneAdsSdk::ShowRewarded(answer, placement);
}

void AdsHelper::ShowInterstitial(const std::string& placement) {
    OrvaneAdsSdk::ShowInterstitial(placement);
}

bool AdsHelper::IsInterstitialOKToShow() {
    return !RemoteConfig::CONFIG().IsUpAppVersion() && RemoteConfig::CONFIG().config_inter;
}

void AdsHelper::ShowInterstitialBreak() {
    // A task needs an owner and a static method has none to offer, so one lasting object is made
    // on the first call and shared by later ones.
    static host::Immortal<host::Object> owner;
    if (IsInterstitialOKToShow()) host::StartTask(*owner, TakeBreak());
}

void AdsHelper::ShowBanner() {
    if (RemoteConfig::CONFIG().config_baner) OrvaneAdsSdk::ShowBanner();
}

}  // namespace Game
