/*
 * Presents a mission step's fields to the host and answers questions about its conditions.
 * Describe checks that no kind of condition is repeated; HasCondition and FirstCondition read the
 * same list, which may be empty.
 */
#include "game/missions/MissionStepData.h"

#include "game/tutorial/TutorialChain.h"
#include "host/scene/Template.h"

namespace Game {

void MissionStepData::Describe(host::Fields& field) {
    field.Required("missionID", missionID);
    field.Check(!missionID.empty(), "missionID", "must not be empty");
    field("missionName", missionName);
    field("listObjectsOnStep", listObjectsOnStep);
    field("tutorialChain", tutorialChain);
    field("conditionMissionCompletion", conditionMissionCompletion);
    // Each entry counts its own kind over the whole list, itself included, so 1 means unique:
    // kinds A, B, A count 2, 1, 2, and the check fails for both A entries.
    for (const MissionCompletionCondition& condition : conditionMissionCompletion) {
        const auto kind = condition.missionConditionEnum;
        field.Check(std::ranges::count(conditionMissionCompletion, kind,
                                       &MissionCompletionCondition::missionConditionEnum) == 1,
                    "conditionMissionCompletion", "must hold each kind of condition once at most");
    }
    field("hintMission", hintMission);
    field("reward", reward);
}

bool MissionStepData::HasCondition(MissionConditionEnum kind) const {
    return std::ranges::count(conditionMissionCompletion, kind, &MissionCompletionCondition::missionConditionEnum) > 0;
}

const MissionCompletionCondition* MissionStepData::FirstCondition() const {
    // The pointer leads into the vector, so it holds only until the list is next changed.
    return conditionMissionCompletion.empty() ? nullptr : &conditionMissionCompletion.front();
}

}  // namespace Game
