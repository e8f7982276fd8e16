/*
 * Compares the manager's current weather with the condition's on each check, and keeps no state of
 * its own.
 */
#include "game/missions/StepCondition_WeatherType.h"

#include "game/missions/MissionManager.h"

namespace Game {

bool StepCondition_WeatherType::CheckStepCondition(const MissionCompletionCondition& conditionInput) {
    return Report(Manager().GetWeatherCurrent() == conditionInput.weatherType.weather, "weather faild");
}

}  // namespace Game
