#pragma once

#include <string>
#include <string_view>

#include "game/data/Events.h"
#include "game/missions/MissionStep.h"

namespace Game {

// Counts what the player does towards a target, keeps the count in the step's progress so that a resumed step goes
// on from there, and ends the step at the target once the others hold. `Counting` names what is counted:
//
//     using Event;               what the condition hears of
//     using Record;              the count and the target, as kept in the progress
//     kKind;                     the condition's kind, left out when asking whether the others hold
//     kKey, kFailure;            the progress key (the name of the condition's kind) and the line for a failure
//     kCurrent, kTarget;         the record's members
//     kOnlyWhileOthersHold;      whether an act counts only while the step's other conditions hold
//     Target(condition);         the target that the content asks for
//     Heard(event);              how much one event adds, logging it where the log keeps a line of it
template <class Counting>
class StepCondition_Counter : public StepConditionBase {
public:
    using StepConditionBase::StepConditionBase;

    void InitStepCondition(const MissionCompletionCondition& conditionInput) override {
        Kivro::StaticBus<typename Counting::Event>::Subscribe(this, &StepCondition_Counter::OnEvent);
        _record.*Counting::kTarget = Counting::Target(conditionInput);
        _record = Step().GetMissionProgress().Get(std::string(Counting::kKey), _record);
    }

    void UpdateMissionDataStep(MissionDataUpdate& texts, const MissionCompletionCondition& conditionInput) override {
        StepConditionBase::UpdateMissionDataStep(texts, conditionInput);
        AppendCount(texts, _record.*Counting::kCurrent, _record.*Counting::kTarget);
    }

    bool CheckStepCondition(const MissionCompletionCondition&) override {
        return Report(_record.*Counting::kCurrent >= _record.*Counting::kTarget, Counting::kFailure);
    }

private:
    void OnEvent(const typename Counting::Event& event) {
        const int added = Counting::Heard(event);
        if constexpr (Counting::kOnlyWhileOthersHold) {
            // By the end of the frame every recorder of this act has heard of it, whatever order the bus took.
            Step().CheckMissionCompleteEndFrame(
                [self = host::Ref<StepCondition_Counter>(this), step = _missionStep, added] {
                    if (self && step->CheckMultiConditionMission(Counting::kKind)) self->Count(added);
                    if (step->CheckMultiConditionMission()) step->CompleteMission();
                });
        } else {
            // Every act counts, whatever the other conditions; only the step's end waits for them.
            Count(added);
            Step().CheckMissionCompleteEndFrame([step = _missionStep] {
                if (step->CheckMultiConditionMission()) step->CompleteMission();
            });
        }
    }

    void Count(int added) {
        _record.*Counting::kCurrent += added;
        Step().GetMissionProgress().Set(std::string(Counting::kKey), _record);
    }

    typename Counting::Record _record;
};

}  // namespace Game
