#include "game/missions/StepConditionBase.h"

#include "game/missions/MissionStep.h"

namespace Game {

StepConditionBase::StepConditionBase(MissionStep& missionStep) : _missionStep(missionStep) {}

void StepConditionBase::UpdateMissionDataStep(MissionDataUpdate& missionDataUpdateInput,
                                              const MissionCompletionCondition& conditionInput) {
    missionDataUpdateInput.DescriptionMission =
        conditionInput.ConvertMissionDes(std::move(missionDataUpdateInput.DescriptionMission));
    missionDataUpdateInput.HintDes = conditionInput.ConvertMissionDes(std::move(missionDataUpdateInput.HintDes));
}

}  // namespace Game
