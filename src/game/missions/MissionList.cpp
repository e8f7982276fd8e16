/*
 * Keeps one row on the HUD for each running step, in a map keyed by the step's address. An update
 * makes the row if needed and then refreshes it, a finished step has its row destroyed and its
 * entry erased, and a click on a row fills the hint panel and opens it.
 */
#include "game/missions/MissionList.h"

#include "game/missions/MissionHint.h"
#include "game/missions/MissionOptionUI.h"
#include "game/missions/MissionStepData.h"
#include "host/scene/Template.h"

namespace Game {

void MissionList::Describe(host::Fields& field) {
    field.Required("missonOptionUIPrefab", _missonOptionUIPrefab);
    field.Required("posPutMissonUI", _posPutMissonUI);
    field("missonHint", _missonHint);
}

void MissionList::UpdateMission(const MissionStepData& missionData, const MissionDataUpdate& missionDataUpdateInput) {
    // An entry whose row has gone also reads as null here, so a new row takes its place.
    if (!RowOf(missionData)) CreateNewMissonOnUI(missionData, missionDataUpdateInput);
    _allMissonCurrent[&missionData]->UpdateMissionOption(missionDataUpdateInput);
}

void MissionList::DoneMission(const MissionStepData& missionStepData) {
    const auto row = _allMissonCurrent.find(&missionStepData);
    if (row == _allMissonCurrent.end()) return;
    if (row->second) row->second->GetObject().Destroy();
    host::Log::Info("destroy mission on list");
    _allMissonCurrent.erase(row);
}

void MissionList::TurnOnMissOnHint() {
    if (_missonHint) _missonHint->TurnOnUI();
}

host::Ref<MissionOptionUI> MissionList::RowOf(const MissionStepData& missionData) const {
    const auto row = _allMissonCurrent.find(&missionData);
    return row == _allMissonCurrent.end() ? nullptr : row->second;
}

void MissionList::CreateNewMissonOnUI(const MissionStepData& missionData,
                                      const MissionDataUpdate& missionDataUpdateInput) {
    const auto row = _missonOptionUIPrefab->Instantiate(*_posPutMissonUI).GetComponent<MissionOptionUI>();
    _allMissonCurrent[&missionData] = row;
    // The rewards are copied into the click handler, while the texts are read from the row at the
    // click, so the panel shows the latest progress.
    row->InitMissionOptionInteract(missionDataUpdateInput, [this, row, rewards = missionData.reward] {
        if (!_missonHint || !row) return;
        _missonHint->ShowHint(row->missionDataUpdate(), rewards);
        _missonHint->TurnOnUI();
    });
}

}  // namespace Game
