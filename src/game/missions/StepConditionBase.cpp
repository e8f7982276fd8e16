/*
 * Gives the step conditions their shared tools: filling placeholders, finding targets, showing a
 * count and reading the step's state. The manager, the progress and the step's data are all
 * reached through _missionStep, so those calls need a step that still exists.
 */
#include "game/missions/StepConditionBase.h"

#include "game/missions/MissionManager.h"
#include "game/missions/MissionStep.h"
#include "game/missions/TargetIdentifier.h"

namespace Game {

StepConditionBase::StepConditionBase(MissionStep& missionStep) : _missionStep(missionStep) {}

void StepConditionBase::UpdateMissionDataStep(MissionDataUpdate& missionDataUpdateInput,
                                              const MissionCompletionCondition& conditionInput) {
    // Each text is moved out, converted and stored back, so several conditions can work on the
    // same texts in turn, each starting from what the one before it left.
    missionDataUpdateInput.DescriptionMission =
        conditionInput.ConvertMissionDes(std::move(missionDataUpdateInput.DescriptionMission));
    missionDataUpdateInput.HintDes = conditionInput.ConvertMissionDes(std::move(missionDataUpdateInput.HintDes));
}

MissionManager& StepConditionBase::Manager() const {
    return Step().GetMissionManager();
}

bool StepConditionBase::IsUnderWay() const {
    return Step().GetMissionProgress().missionStatusCurrent == MissionStatus::Start;
}

host::Ref<MissionAttachTargetObject> StepConditionBase::FindTarget(const Target& target,
                                                                   std::string_view warning) const {
    const host::Ref<MissionAttachTargetObject> tag =
        target ? Manager().GetChildTargetObjectByID(target->idTarget) : nullptr;
    if (!tag) host::Log::Warning("{}", warning);
    return tag;
}

bool StepConditionBase::HasReward() const {
    // A step without data counts as having no reward.
    return Step().GetMissionStepData() && !Step().GetMissionStepData()->reward.empty();
}

void StepConditionBase::AppendCount(MissionDataUpdate& texts, int current, int target) {
    // With 2 of 5 this adds " (2/5)" and leaves the mark off; 5 of 5 sets it. The count is not
    // capped, so 7 of 5 reads " (7/5)" and is also marked done.
    texts.DescriptionMission += fmt::format(" ({}/{})", current, target);
    texts.UseToggle = true;
    texts.StatusToggle = current >= target;
}

bool StepConditionBase::Report(bool holds, std::string_view failure) {
    if (!holds) host::Log::Warning("{}", failure);
    return holds;
}

}  // namespace Game
