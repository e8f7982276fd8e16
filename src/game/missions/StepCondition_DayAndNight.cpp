/*
 * Compares the manager's current day or night value with the condition's afresh at each check, and
 * keeps no state.
 */
#include "game/missions/StepCondition_DayAndNight.h"

#include "game/missions/MissionManager.h"

namespace Game {

bool StepCondition_DayAndNight::CheckStepCondition(const MissionCompletionCondition& conditionInput) {
    return Report(Manager().GetDayAndNightCurrent() == conditionInput.dayAndNightCondition.dayAndNightTypeEnum,
                  "day and night faild");
}

}  // namespace Game
