#pragma once

#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "host/core/Ref.h"

namespace Game {

class MissionStepData;

// Keeps a mission that asks for a rare fish from hanging on luck: after enough other catches, that fish bites.
class ForcedCatch {
public:
    // How many landed fish come before a forced one of this rarity; 0 if it is never forced.
    static int GetRandomFishTime(FishRarity rarity);

    // Takes up the first of these steps that belongs to a running chain. Only a change of step starts the count.
    void Resume(const std::vector<std::shared_ptr<MissionStepData>>& steps);
    void ChangeStep(host::Ref<const MissionStepData> step);
    // A helped step that is done needs no more help: the count ends with it.
    void EndStep(host::Ref<const MissionStepData> step);

    // The mission's fish if it is due and to be had; otherwise null, which leaves the catch to the roll.
    std::shared_ptr<FishData> Choose(const FishingZone* zone, bool hasCharm);
    // Answers whether that was the forced fish, which ends the help.
    bool CountLanded();
    void CountLost();

    // The step that is being helped, if any.
    host::Ref<const MissionStepData> curStep() const { return _curStep; }
    bool doingMission() const { return bool(_curStep); }

    // Landed fish needed, 0 while the help is off, and landed so far.
    int fishTime = 0;
    int counter = 0;
    // Whether the last choice was forced.
    bool canForceSpawn = false;

private:
    host::Ref<const MissionStepData> _curStep;
};

}  // namespace Game
