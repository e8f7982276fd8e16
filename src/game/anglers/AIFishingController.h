#pragma once

#include "game/fishing/AutoFishingLoop.h"

namespace Game {

class AIAngler;

// The fishing loop of the angler on the parent object, who is told how each cast has ended.
class AIFishingController : public AutoFishingLoop {
public:
    void FishingInit() { TakeRodOut(); }
    // Puts the bobber away and asks the angler for the next cast.
    void ResetCast();
    void StopFishing();

    // These hold up a fish that was never caught: a rare one, or one from the water last fished.
    void ShowReactionFakeFish() { ShowFakeFish(GetRandomLegendaryFish()); }
    void GetFakeFish() { ShowFakeFish(Roll(Weather::All, FishTime::All)); }

private:
    void OnCreate() override;

    std::shared_ptr<FishingZone> SeaZone() const override;
    host::Vec2 BiteWait() const override { return {3, 10}; }
    void OnEmptyHanded() override { ResetCast(); }
    void OnLanded() override { RestartRoutine(_showFish, Show()); }

    host::Routine Show();
    void ShowFakeFish(std::shared_ptr<FishData> fish);

    host::Ref<AIAngler> _ai;
    host::RoutineHandle _showFish;
};

}  // namespace Game
