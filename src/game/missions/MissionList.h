#pragma once

#include <map>

#include "host/scene/Component.h"

namespace host {
class Template;
}

namespace Game {

class MissionHint;
class MissionOptionUI;
class MissionStepData;
struct MissionDataUpdate;

// The HUD's list of running mission steps, a row to a step, from which the hint panel opens.
class MissionList : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Makes the step's row if it has none.
    void UpdateMission(const MissionStepData& missionData, const MissionDataUpdate& missionDataUpdateInput);
    void DoneMission(const MissionStepData& missionStepData);
    void RemoveMission(const MissionStepData& missionStepData) { DoneMission(missionStepData); }

    void InitMissonList(host::Ref<MissionHint> missonHintInput) { _missonHint = missonHintInput; }
    void TurnOnMissOnHint();

    // Null for a step that has no row.
    host::Ref<MissionOptionUI> RowOf(const MissionStepData& missionData) const;

private:
    void CreateNewMissonOnUI(const MissionStepData& missionData, const MissionDataUpdate& missionDataUpdateInput);

    std::shared_ptr<host::Template> _missonOptionUIPrefab;
    host::Ref<host::Transform> _posPutMissonUI;
    std::map<const MissionStepData*, host::Ref<MissionOptionUI>> _allMissonCurrent;
    host::Ref<MissionHint> _missonHint;
};

}  // namespace Game
