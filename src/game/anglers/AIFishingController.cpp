/*
 * Connects the automatic fishing loop with the angler on the parent object: a cast without a fish
 * ends in ResetCast, one with a fish in Show, and both hand over to the angler.
 */
#include "game/anglers/AIFishingController.h"

#include "game/anglers/AIAngler.h"
#include "game/anglers/AIManager.h"
#include "game/data/FishData.h"
#include "game/fishing/ShowOff.h"
#include "host/scene/Scene.h"

namespace Game {

void AIFishingController::ResetCast() {
    _ai->ResetFishing();
    PutBobberAway();
}

void AIFishingController::StopFishing() {
    PutRodAway();
    StopAllRoutines();
}

void AIFishingController::OnCreate() {
    AutoFishingLoop::OnCreate();
    _ai = GetTransform().Parent()->GetComponent<AIAngler>();
}

std::shared_ptr<FishingZone> AIFishingController::SeaZone() const {
    return _ai->aiManager() ? _ai->aiManager()->sea : nullptr;
}

host::Routine AIFishingController::Show() {
    ShowSpark(_curFishData->rality);
    co_await host::NextFrame();
    _ai->ShowFish();
    _ai->FishingResultNotice(*_curFishData);
    // Last, because it stops the routines of this component, this one included. The wait for the
    // next cast runs on the angler and goes on.
    StopFishing();
}

void AIFishingController::ShowFakeFish(std::shared_ptr<FishData> fish) {
    _curFishData = std::move(fish);
    if (!_curFishData) return;
    PutRodAway();  // It takes both hands.
    ShowOff::HoldUp(*_character, *_curFishData);
}

}  // namespace Game
