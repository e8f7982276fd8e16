/*
 * Ties the HUD's rod slot to a key in the preferences. Storing the key and opening the slot are
 * separate calls, so a caller that grants the rod in mid-game needs both; on the first frame the
 * stored key alone decides.
 */
#include "game/screens/ProgressionManager.h"

#include "game/screens/MainGUI.h"
#include "host/scene/Scene.h"
#include "host/storage/Preferences.h"

using namespace host;

namespace Game {

void ProgressionManager::Describe(Fields& field) {
    field("useProgressionRodFunction", _useProgressionRodFunction);
    field("functionRod", _functionRod);
    field("mainGUI", _mainGUI);
    field("lockedSign", _lockedSign);
}

bool ProgressionManager::IsRodUnlocked() {
    // Being static, this reads the constant, which matches what UnlockRodItem stores as long as
    // _functionRod keeps its default.
    return Preferences::Has(kRodFunctionKey);
}

void ProgressionManager::UnlockRodItem() const {
    Preferences::SetInt(_functionRod, 1);
}

void ProgressionManager::EnableItemRod(bool enable) {
    if (!_mainGUI) _mainGUI = Scene::Find<MainGUI>(Include::Inactive);
    if (_mainGUI) _mainGUI->EnableItemRod(enable);
    if (_lockedSign) _lockedSign->SetActive(!enable);
}

// Only the key's presence counts, not what it holds.
void ProgressionManager::InitProgressionStart() {
    // With the gate off, the slot and its sign are left as they are.
    if (_useProgressionRodFunction) EnableItemRod(Preferences::Has(_functionRod));
}

}  // namespace Game
