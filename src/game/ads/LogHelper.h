#pragma once

#include <string>

namespace Game {

class FishData;

// The game's events for the event log. They are dropped while the SDK is not running.
class LogHelper {
public:
    static void LogEventStartTutorial(const std::string& idChain);
    static void LogEventCompleteTutorial(const std::string& idChain);
    static void LogEventStartMission(const std::string& idChain);
    static void LogEventCompleteMission(const std::string& idChain);
    static void LogEventUnlockMap(const std::string& mapName);
    static void LogEventFishingFail(const FishData& fishData);
    static void LogEventFishingSucces(const FishData& fishData);
    static void LogEventOpenPopupReward(const std::string& popupName);
    static void LogEventOpenBuyItem(const std::string& itemName);
};

}  // namespace Game
