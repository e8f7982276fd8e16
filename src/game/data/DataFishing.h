#pragma once

#include <map>
#include <vector>
#include "game/data/CaughtFish.h"
#include "kivro/data/LDataBlock.h"

namespace Game {

// The player's fishing record, and the bag. Writing a property does not save.
class DataFishing : public Kivro::LDataBlock<DataFishing> {
public:
    static constexpr int kNotArmed = -1;

    void Describe(host::Fields& field) override;

    // These count a landed and a lost fish, and save.
    static void CoughtFish();
    static void FisingFailure();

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

private:
    int _fishCaughtCount = 0;
    int _streak = 0;
    std::map<std::string, float> _discoveredFish;
    std::vector<CaughtFish> _fishCought;
    int _firstEpicTriggerAt = kNotArmed;
    bool _hasCaughtFirstEpic = false;
};

}  // namespace Game
