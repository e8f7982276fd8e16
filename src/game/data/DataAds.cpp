/*
 * Counts game starts and rewarded ads, and turns the counts into a flow of ads. SessionStartCheck
 * decides on the third start, while UseReward can switch the flow as soon as enough rewards are
 * in. Both do nothing while the remote policy is off.
 */
#include "game/data/DataAds.h"

#include "host/core/Log.h"
#include "orvane/sdk/RemoteConfig.h"

namespace Game {

namespace {

using Orvane::RemoteConfig;

constexpr int kDecidingSession = 3;

}  // namespace

void DataAds::Describe(host::Fields& field) {
    field("freeRodBuff", _freeRodBuff);
    field("rodBuffActive", _rodBuffActive);
    field("freeCharmBuff", _freeCharmBuff);
    field("freeSuicase", _freeSuicase);
    field("freeTreasure", _freeTreasure);
    field("rewardTime", _rewardTime);
    field("session", _session);
    field("flow", _flow);
}

void DataAds::SessionStartCheck() {
    if (!RemoteConfig::CONFIG().config_user_classification) return;
    const int threshold = RemoteConfig::CONFIG().GetSessionCheckChangeFlow();
    // With a threshold of 5, four rewards by the third start give InterFlow and five give
    // RewardFlow. SetAdsFlow then zeroes the session count, so another three starts lead to the
    // next choice.
    if (++session() == kDecidingSession)
        SetAdsFlow(rewardTime() < threshold ? AdsFlow::InterFlow : AdsFlow::RewardFlow);
    host::Log::Info("{} -- {}", rewardTime(), threshold);
    host::Log::Info("Session {}", session());
    Save();
}

void DataAds::UseReward() {
    if (!RemoteConfig::CONFIG().config_user_classification) return;
    ++rewardTime();
    if (session() > kDecidingSession) {
        rewardTime() = 0;
        SetAdsFlow(AdsFlow::InterFlow);
    } else if (rewardTime() >= RemoteConfig::CONFIG().GetSessionCheckChangeFlow()) {
        SetAdsFlow(AdsFlow::RewardFlow);
    }
    host::Log::Info("rewardCheck {}", rewardTime());
    Save();
}

void DataAds::SetAdsFlow(AdsFlow chosen) {
    flow() = chosen;
    session() = 0;
    host::Log::Info("set Flow {}", host::EnumName(chosen));
    Save();
}

void DataAds::SetDefaults() {
    _freeRodBuff = _freeCharmBuff = _freeSuicase = _freeTreasure = true;
}

void DataAds::Store(bool& flag, bool value) {
    flag = value;
    Save();
}

}  // namespace Game
