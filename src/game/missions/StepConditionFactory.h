#pragma once

#include <memory>

#include "game/missions/StepConditionBase.h"

namespace Game {

// The checker of a kind of condition, for a step of this runner. Never null: content has no condition of kind None.
std::unique_ptr<StepConditionBase> CreateStepCondition(MissionConditionEnum kind, MissionStep& missionStep);

}  // namespace Game
