#pragma once

#include <functional>

#include "game/fishing/AutoFishingLoop.h"

namespace Game {

class FishingStreak;

// The rival's fishing loop. Once started it casts again and again, until it is cancelled.
class AIFishingBattle : public AutoFishingLoop {
public:
    void Describe(host::Fields& field) override;

    // Calls `fishingDone` for every fish that it lands.
    void StartBattle(std::function<void()> fishingDone);
    void CancelFishing();
    // Gives this cast up and waits for the next.
    void StopFishing();
    void ResetStateIdle();

    // How many seconds a bite takes: the least and the most.
    void SetTimeBaseFishing(host::Vec2 range) { _timeBaseFishingCurrent = range; }
    void SetTimeBaseFishingMin() { SetTimeBaseFishing(_timebaseFishingMin); }
    void SetTimeBaseFishingMax() { SetTimeBaseFishing(_timebaseFishingMax); }
    // 0 for a big fish, else 1.
    float FishScale() const;

private:
    void OnFirstFrame() override;

    std::shared_ptr<FishingZone> SeaZone() const override { return _seaZone; }
    host::Vec2 BiteWait() const override { return _timeBaseFishingCurrent; }
    void OnRolled(const FishData& fish) override;
    void OnEmptyHanded() override { StopFishing(); }
    void OnLanded() override;

    host::Routine ShowCatch();
    host::Routine WaitForNextCast();

    std::shared_ptr<FishingZone> _seaZone;
    host::Ref<FishingStreak> _fishingNotice;
    host::Vec2 _timebaseFishingMin{4, 60};
    host::Vec2 _timebaseFishingMax{120, 180};
    float _durationDelayNextFishing = 5;
    float _durationShowFish = 5;

    host::Vec2 _timeBaseFishingCurrent;
    std::function<void()> _fishingDone;
};

}  // namespace Game
