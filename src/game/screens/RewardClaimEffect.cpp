/*
 * Instantiates the reward overlay under the HUD, or under a parent set in the scene, and hands it
 * the rewards to show. Each call makes a new overlay and points _rewardCurrent at it; the overlay
 * runs its own course from there.
 */
#include "game/screens/RewardClaimEffect.h"

#include "game/missions/MissionRewardBase.h"
#include "game/screens/MainGUI.h"
#include "game/screens/RewardClaimGUI.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"

using namespace host;

namespace Game {

void RewardClaimEffect::Describe(Fields& field) {
    field.Required("rewardClampGUIPrefab", _rewardClampGUIPrefab);
    field("posPutUI", _posPutUI);
}

void RewardClaimEffect::FindParent() {
    if (_posPutUI) return;
    if (const auto hud = Scene::Find<MainGUI>(Include::Inactive)) _posPutUI = hud->GetTransform();
}

void RewardClaimEffect::ShowEffect(const std::vector<MissionRewardBase>& rewards) {
    // Tried again here in case OnCreate found no HUD; a parent that is already set stays.
    FindParent();
    SceneObject& overlay = _rewardClampGUIPrefab->Instantiate(_posPutUI);
    _rewardCurrent = overlay.GetComponent<RewardClaimGUI>();
    if (!_rewardCurrent) return;
    Log::Info("Show effect");
    _rewardCurrent->ShowRewardEffect(rewards);
}

}  // namespace Game
