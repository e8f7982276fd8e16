/*
 * Holds the action that starts a battle and shows its object only while the battle can be started.
 * Arming hides the spot, ResetArea shows it with an arrow, and interacting removes the arrow, runs
 * the action and hides the spot again.
 */
#include "game/battle/FishingBattleInitiationArea.h"

#include "game/missions/MissionTargetObjectManager.h"

namespace Game {

void FishingBattleInitiationArea::InitZoneStart(std::function<void()> startAction) {
    _startAction = std::move(startAction);
    GetObject().SetActive(false);
}

void FishingBattleInitiationArea::ResetArea() {
    GetObject().SetActive(true);
    if (const auto targets = MissionTargetObjectManager::instance()) {
        targets->TargetObjectArrow(GetTransform(), TypeArrowGUI::Mission);
    }
}

void FishingBattleInitiationArea::InteractFunction(std::function<void()> doneInteract) {
    if (const auto targets = MissionTargetObjectManager::instance()) targets->CancelTargetIcon(GetTransform());
    // The action is kept after the call, so the spot can be reset and used again.
    if (_startAction) _startAction();
    if (doneInteract) doneInteract();
    GetObject().SetActive(false);
}

}  // namespace Game
