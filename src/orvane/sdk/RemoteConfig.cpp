/*
 * Holds the remote policy and works out from it when ads may show. Describe binds the raw fields,
 * some of which carry JSON or comma-separated text, and DecodeData turns those into the records
 * and the set. It must run after the raw fields change, or the getters go on answering from the
 * earlier records.
 */
#include "orvane/sdk/RemoteConfig.h"

#include <algorithm>
#include "host/core/Immortal.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/storage/Json.h"
#include "orvane/sdk/AppUtils.h"

namespace Orvane {

namespace {

constexpr float kFallbackInterstitialSeconds = 60;
constexpr int kFallbackRewardCount = 2;

template <class Record>
void Decode(const std::optional<std::string>& json, Record& record) {
    // Absent or empty text leaves the record as it was, while unreadable text resets it to its
    // defaults.
    if (!json || json->empty()) return;
    try {
        record = host::FromJson<Record>(*json);
    } catch (const host::Error& error) {
        host::Log::Error("The remote {} cannot be read: {}", host::TypeName<Record>(), error.what());
        record = {};
    }
}

}  // namespace

RemoteConfig& RemoteConfig::CONFIG() {
    static host::Immortal<RemoteConfig> config;
    return *config;
}

void RemoteConfig::Describe(host::Fields& field) {
    field("upAppVersion", upAppVersion);
    field("adsConfigStr", adsConfigStr);
    field("logEnable", logEnable);
    field("blockAdsStr", blockAdsStr);
    field("config_baner", config_baner);
    field("config_inter", config_inter);
    field("config_user_classification", config_user_classification);
    field("user_classification", user_classification);
}

void RemoteConfig::DecodeData() {
    Decode(adsConfigStr, adsConfig);
    Decode(user_classification, userClassification);
    // An empty text keeps the placements already in the set. Otherwise the set is built anew, and
    // "a, b" gives "a" and "b" without the space.
    if (blockAdsStr.empty()) return;
    setBlockAds.clear();
    for (const std::string_view placement : host::Split(blockAdsStr, ',')) setBlockAds.emplace(host::Trim(placement));
}

bool RemoteConfig::IsUpAppVersion() const {
    return upAppVersion > 0 && AppUtils::GetAppVersion() >= upAppVersion;
}

bool RemoteConfig::IsShowAppOpenFirst() const {
    return !isTestMode && !IsUpAppVersion() && adsConfig.showAppOpenFirst;
}

float RemoteConfig::GetTimeStartToShowInterstitial() const {
    const std::vector<float>& starts = adsConfig.listTimeStartToShowInterstitial;
    return Seconds(starts.empty() ? kFallbackInterstitialSeconds : starts.front());
}

float RemoteConfig::GetTimeBetweenShowInterstitial() const {
    const std::vector<float>& starts = adsConfig.listTimeStartToShowInterstitial;
    const std::vector<float>& gaps = adsConfig.listTimeBetweenShowInterstitial;
    const auto elapsed = static_cast<double>(AppUtils::SecondsSinceFirstOpen());
    float gap = kFallbackInterstitialSeconds;
    for (size_t i = 0; i < starts.size() && !gaps.empty(); ++i) {
        // The last start already passed decides, and a short gap list repeats its final entry.
        // With starts 30, 120, 300 and gaps 50, 40, an elapsed 400 gives index 2, cut to 1, so 40.
        // At 10 no start has passed and the fallback of 60 stands.
        if (elapsed > starts[i]) gap = gaps[std::min(i, gaps.size() - 1)];
    }
    return Seconds(gap);
}

int RemoteConfig::GetSessionCheckChangeFlow() const {
    if (isTestMode || !config_user_classification) return 0;
    return user_classification ? userClassification.rewardCountChangeFlow : kFallbackRewardCount;
}

}  // namespace Orvane
