/*
 * Keeps a map from mission ids to the tags in the scene, and passes requests for indicators on to
 * a single arrow under the main GUI. OnCreate makes that arrow; the calls that point it or cancel
 * it do nothing while there is none.
 */
#include "game/missions/MissionTargetObjectManager.h"

#include "game/missions/MissionArrowGUI.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/screens/MainGUI.h"
#include "host/scene/Scene.h"

namespace Game {

using host::Log;

void MissionTargetObjectManager::Describe(host::Fields& field) {
    field.Required("missionArrowGUI_Prefab", _missionArrowGUI_Prefab);
    field("mainGUI", _mainGUI);
}

void MissionTargetObjectManager::AddIDAndTransform(const std::string& id, MissionAttachTargetObject& tag) {
    // try_emplace leaves an existing entry as it is and reports false, so a second tag with the
    // same id changes nothing and only brings the warning.
    if (!_listTargetObject.try_emplace(id, tag).second) Log::Warning("duplicate id mission target object add {}", id);
}

host::Ref<MissionAttachTargetObject> MissionTargetObjectManager::GetChildAttachTargetByID(std::string_view id) const {
    const auto found = _listTargetObject.find(id);
    return found == _listTargetObject.end() ? nullptr : found->second;
}

void MissionTargetObjectManager::TargetObjectByIcon(TransformRef player, TransformRef target, TypeArrowGUI kind) {
    // The player is only checked here; the arrow is given the target and the kind.
    if (!player || !target) return Log::Warning("null parameter input{}", Label());
    TargetObjectArrow(*target, kind);
}

void MissionTargetObjectManager::TargetObjectArrow(host::Transform& target, TypeArrowGUI kind) {
    if (_missionArrowGUITemp) _missionArrowGUITemp->SetupTargetPos(target, kind);
}

void MissionTargetObjectManager::CancelTargetIcon(TransformRef target) {
    if (_missionArrowGUITemp) _missionArrowGUITemp->RemovePlayerFollowObject(target);
}

void MissionTargetObjectManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Without a main GUI the ids still work, but _missionArrowGUITemp stays null and no arrow is
    // shown.
    if (!_mainGUI) return Log::Warning(" null main GUI{}", Label());
    _missionArrowGUITemp =
        _missionArrowGUI_Prefab->Instantiate(_mainGUI->GetTransform()).GetComponent<MissionArrowGUI>();
    _missionArrowGUITemp->GetTransform().SetSiblingIndex(0);
}

}  // namespace Game
