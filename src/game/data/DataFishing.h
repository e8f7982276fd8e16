#pragma once

#include <map>
#include <optional>
#include <vector>
#include "game/data/CaughtFish.h"
#include "kivro/data/LDataBlock.h"

namespace Game {

// The player's fishing record, and the bag. Writing a property does not save.
class DataFishing : public Kivro::LDataBlock<DataFishing> {
public:
    static constexpr int kNotArmed = -1;

    void Describe(host::Fields& field) override;

    // These count a landed and a lost fish, and save. A fish that is owed is counted once: its count and its mark as
    // counted go in the same save.
    static void CoughtFish();
    static void FisingFailure();

    // A fish won on the reel is the player's from that moment, whatever cuts its way to the hands short. It is owed,
    // and saved so, until the save that puts it in the bag: a kill in between leaves it to be landed at the next
    // start. These save.
    static void OweFish(const CaughtFish& fish);
    static void BagOwedFish();

    static bool FishHaveBeenCaught(const std::string& fishName) { return discoveredFish().contains(fishName); }

    static int& fishCaughtCount() { return instance()._fishCaughtCount; }
    // Fish landed since the last one was lost.
    static int& streak() { return instance()._streak; }
    // The heaviest of each species ever landed.
    static std::map<std::string, float>& discoveredFish() { return instance()._discoveredFish; }
    // The bag, in landing order.
    static std::vector<CaughtFish>& fishCought() { return instance()._fishCought; }
    // The catch count at which an Epic fish is sure to bite, or kNotArmed.
    static int& firstEpicTriggerAt() { return instance()._firstEpicTriggerAt; }
    static bool& hasCaughtFirstEpic() { return instance()._hasCaughtFirstEpic; }
    // The fish won and not yet in the bag, if any, and whether it has been counted.
    static std::optional<CaughtFish>& fishOwed() { return instance()._fishOwed; }
    static bool& isOwedFishCounted() { return instance()._isOwedFishCounted; }

private:
    int _fishCaughtCount = 0;
    int _streak = 0;
    std::map<std::string, float> _discoveredFish;
    std::vector<CaughtFish> _fishCought;
    int _firstEpicTriggerAt = kNotArmed;
    bool _hasCaughtFirstEpic = false;
    std::optional<CaughtFish> _fishOwed;
    bool _isOwedFishCounted = false;
};

}  // namespace Game
