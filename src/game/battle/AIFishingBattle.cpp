/*
 * Runs a fishing loop that keeps itself going. A landed fish is shown for a while, an empty hook
 * is not, and both then pass through StopFishing to WaitForNextCast, which casts again.
 * StopFishing stops the running routines first, so an earlier wait cannot cast as well.
 * CancelFishing stops them without starting another wait.
 */
#include "game/battle/AIFishingBattle.h"

#include "game/data/FishData.h"
#include "game/data/FishingZone.h"
#include "game/fishing/FishingStreak.h"
#include "game/fishing/ShowOff.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "host/scene/Scene.h"

namespace Game {

void AIFishingBattle::Describe(host::Fields& field) {
    AutoFishingLoop::Describe(field);
    field("seaZone", _seaZone);
    field.Required("fishingNotice", _fishingNotice);
    field("timebaseFishingMin", _timebaseFishingMin);
    field("timebaseFishingMax", _timebaseFishingMax);
    field("durationDelayNextFishing", _durationDelayNextFishing);
    field("durationShowFish", _durationShowFish);
}

void AIFishingBattle::StartBattle(std::function<void()> fishingDone) {
    _fishingDone = std::move(fishingDone);
    CastRod();
}

void AIFishingBattle::CancelFishing() {
    StopAllRoutines();
    _character->animator->StopFishing();
    ResetStateIdle();
}

void AIFishingBattle::StopFishing() {
    StopAllRoutines();
    StartRoutine(WaitForNextCast());
}

void AIFishingBattle::ResetStateIdle() {
    PutBobberAway();
    _character->DisableFish();
    TakeRodOut();
    _character->animator->SetState(CharacterAnimator::kRodOut);
    _character->animator->CantFishingReset();
}

// Without fish data the scale is 1.
float AIFishingBattle::FishScale() const {
    return _curFishData && _curFishData->size == FishSize::Big ? 0 : 1;
}

void AIFishingBattle::OnFirstFrame() {
    ResetStateIdle();
    SetTimeBaseFishingMin();
}

void AIFishingBattle::OnRolled(const FishData& fish) {
    host::Log::Info("{}", fish.fishName);
}

void AIFishingBattle::OnLanded() {
    // The routine starts before the callback runs, because the callback may end the battle and
    // call CancelFishing. In the other order the show would start after the cancel and lead to
    // another cast.
    StartRoutine(ShowCatch());
    if (_fishingDone) _fishingDone();
}

host::Routine AIFishingBattle::ShowCatch() {
    ShowOff::HoldUp(*_character, *_curFishData);
    ShowOff::Boast(*_fishingNotice, *_curFishData, GetTransform());
    PutRodAway();
    co_await host::Seconds(_durationShowFish);
    // This comes last because it stops the component's routines, this one among them.
    StopFishing();
}

host::Routine AIFishingBattle::WaitForNextCast() {
    ResetStateIdle();
    co_await host::Seconds(_durationDelayNextFishing);
    CastRod();
}

}  // namespace Game
