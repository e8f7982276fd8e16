#pragma once

#include "game/data/Events.h"
#include "game/fishing/FishingLoop.h"
#include "game/fishing/ForcedCatch.h"

namespace Game {

class CastAligner;
struct CaughtFish;
class Fish;
class FishingGUI;
class FishingNoticeLookAtCamera;
class FishingStreak;
class GameMaster;
class Player;

// The player's fishing, from the rod in hand through aim, cast, wait and bite to a landed or a lost fish. The fight on
// the reel is FishingGUI's. It also knows the rod and the bait in use.
class FishingController : public FishingLoop {
public:
    void Describe(host::Fields& field) override;

    // For Player::SetPlayerState. Either calls off a cast, at whatever stage.
    void EnableFishing();
    void DisableFishing();
    bool IsHoldingRod() const { return _isHoldingRod; }
    // From the release of a cast until the rod is ready again or put away.
    bool isFishing() const { return _isFishing; }
    // The player's run of fish, which floats up beside them at a landing.
    const host::Ref<FishingStreak>& streak() const { return _streak; }

    const std::shared_ptr<FishingRodData>& curRodData() const { return _curRodData; }
    const std::shared_ptr<BaitData>& curBaitData() const { return _curBaitData; }
    void SetUpRod(std::shared_ptr<FishingRodData> rod);
    // A rod that is not saved is only lent.
    void EquipNewRod(std::shared_ptr<FishingRodData> rod, bool save);
    void EquipNewBait(std::shared_ptr<BaitData> bait);
    // The charm brings a mission's fish sooner, and is spent when that is landed.
    void SetCharmBuff(bool value);
    // The zone of the last cast; before the first, the one that the player stands by.
    std::shared_ptr<FishingZone> fishingZone() const { return _fishingZone ? _fishingZone : ZoneOf({}); }

    // The player's own rod, which comes back after a lent one.
    std::shared_ptr<FishingRodData> rodData;
    ForcedCatch forcedCatch;
    // Whether a treasure chest is on the hook.
    bool catchChest = false;

    // The wait for a bite in seconds: before any lure, and that of the last cast.
    float timeBaseFishing = 10;
    float timeFishing = 0;
    // Percent off that wait.
    float lureBonusByForce = 0;
    float lureBonusByBuff = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void LoadSavedRod();
    void LoadSavedBait();
    void MissionStepChange(const Event_Mission_Step_Change& event) { forcedCatch.ChangeStep(event.missionStep); }
    void MissionStepDone(const Event_Mission_Done& event);

    void BeginAim();
    void EndAim();
    void CastRod();
    host::Routine PrepareChest();

    void StartFishing(const Event_Fishing_Start& event);
    std::shared_ptr<FishingZone> ZoneOf(host::Ref<FishingArea> area) const;
    std::shared_ptr<FishData> GetFishDataByMissionOrNot();
    host::Routine GiveUpCast();
    host::Routine WaitForBite();
    void Fishing();
    void ShowBiteEffect();

    void Success();
    host::Routine LandChest();
    host::Routine LandFish();
    host::Routine Reveal(Fish& fish);
    host::Routine Pull(FishSize size);
    void CountCatch();
    bool KeepOwedFish(bool intoHands);
    host::Routine LandOwedFish();
    std::shared_ptr<FishData> SpeciesOf(const CaughtFish& fish) const;
    void CountForcedCatch();
    host::Routine OfferCharmLater(host::Ref<const MissionStepData> step);
    void OfferCharm();
    void FinishLanding(size_t soundRank);

    void Failure();
    host::Routine LoseFish();

    void ReadyRod();
    void ResetFishing();
    void LockPlayer(bool locked);
    void ReturnCamera();
    void RemoveBiteEffect();

    host::Ref<Player> player;
    host::Ref<FishingGUI> gui;
    host::Ref<GameMaster> _master;
    host::Ref<CastAligner> _aligner;
    host::Ref<FishingNoticeLookAtCamera> _notice;
    host::Ref<FishingStreak> _streak;
    host::Ref<host::SceneObject> _charmBuffVfx;
    std::shared_ptr<host::Template> _chestPrefab;
    // What is fished in water that names no zone, away from any dock.
    std::shared_ptr<FishingZone> _sea;
    std::vector<std::shared_ptr<MissionStepData>> _missionToOpenBuffs;

    std::shared_ptr<FishingRodData> _curRodData;
    std::shared_ptr<BaitData> _curBaitData;
    bool _charmBuff = false;

    bool _isHoldingRod = false;
    bool _isAiming = false;
    bool _isFishing = false;
    std::shared_ptr<FishingZone> _fishingZone;
    std::shared_ptr<FishData> _curFistData;
    host::Ref<host::SceneObject> _spin;
    // The fish or the chest, between the water and the hands.
    host::Ref<host::SceneObject> _landing;
    // The routine of the stage that the cast is in. Each stage replaces the one before.
    host::RoutineHandle _stage;

    // The chest's timer, and whether it has run out.
    host::RoutineHandle _itemInit;
    bool _itemPrepare = false;
};

}  // namespace Game
