#pragma once

#include "game/fishing/FishingLoop.h"

namespace Game {

class FishingArea;
class GameMaster;

// A fishing loop that needs no fingers: with a rod and a bait drawn at random it casts, waits, fights, and lands three
// fish in four. What happens between casts is up to the subclass.
class AutoFishingLoop : public FishingLoop {
public:
    // What a cast draws its force from, over the base.
    static constexpr host::Vec2 kCastForce{7, 12};

    // With a force drawn at random.
    void CastRod();
    void CastRod(float force);
    // The bobber has come down in water, which may belong to no area.
    void Fishing(host::Ref<FishingArea> area);

    // Any species above Rare; null, with a warning, if there is none.
    static std::shared_ptr<FishData> GetRandomLegendaryFish();
    // What the current cast has rolled, or the last one.
    const std::shared_ptr<FishData>& CurrentFish() const { return _curFishData; }

protected:
    void OnCreate() override;

    // What is fished in water that names no zone.
    virtual std::shared_ptr<FishingZone> SeaZone() const = 0;
    // The least and the most seconds before a bite.
    virtual host::Vec2 BiteWait() const = 0;
    virtual void OnRolled(const FishData&) {}
    // Every cast ends with one of these.
    virtual void OnEmptyHanded() = 0;
    virtual void OnLanded() = 0;

    void TakeRodOut();
    void PutRodAway();
    void PutBobberAway();
    std::shared_ptr<FishData> Roll(Weather weather, FishTime time) const;

    std::shared_ptr<FishData> _curFishData;

private:
    void OnFirstContact(bool isInWater, host::Ref<FishingArea> area);
    void CallCastOff();
    host::Routine WaitAndFight();
    void Failure();
    host::Routine Success();

    host::Ref<GameMaster> _master;
    std::shared_ptr<FishingRodData> _curRodData;
    std::shared_ptr<BaitData> _curBaitData;
    std::shared_ptr<FishingZone> _fishingZone;
    host::RoutineHandle _fishingCoroutine;
};

}  // namespace Game
