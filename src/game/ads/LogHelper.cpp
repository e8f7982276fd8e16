/*
 * Gives each game event a method that fixes its name and its single key, so callers pass only the
 * value. Nothing is stored or checked here; each call goes straight to OrvaneSdk.
 */
#include "game/ads/LogHelper.h"

#include "game/data/FishData.h"
#include "orvane/sdk/OrvaneSdk.h"

// The server's reports rely on these names and keys exactly as they are spelled.
namespace Game {

using Orvane::OrvaneSdk;

void LogHelper::LogEventStartTutorial(const std::string& idChain) {
    OrvaneSdk::LogEvent("start_tut", {"tut", idChain});
}

void LogHelper::LogEventCompleteTutorial(const std::string& idChain) {
    // The key is "tu" here but "tut" in the start event, so a report that joins the two has to
    // read both.
    OrvaneSdk::LogEvent("complete_tut", {"tu", idChain});
}

void LogHelper::LogEventStartMission(const std::string& idChain) {
    OrvaneSdk::LogEvent("start_misson", {"mission", idChain});
}

void LogHelper::LogEventCompleteMission(const std::string& idChain) {
    OrvaneSdk::LogEvent("complete_misson", {"mission", idChain});
}

void LogHelper::LogEventUnlockMap(const std::string& mapName) {
    OrvaneSdk::LogEvent("unlock_map", {"map", mapName});
}

// Fish are identified by fishName, so renaming a fish starts a new value in the reports.
void LogHelper::LogEventFishingFail(const FishData& fishData) {
    OrvaneSdk::LogEvent("fish_fail", {"fish", fishData.fishName});
}

void LogHelper::LogEventFishingSucces(const FishData& fishData) {
    OrvaneSdk::LogEvent("fish_done", {"fish", fishData.fishName});
}

void LogHelper::LogEventOpenPopupReward(const std::string& popupName) {
    OrvaneSdk::LogEvent("open_popupreward", {"popup", popupName});
}

void LogHelper::LogEventOpenBuyItem(const std::string& itemName) {
    OrvaneSdk::LogEvent("buy_item", {"item", itemName});
}

}  // namespace Game
