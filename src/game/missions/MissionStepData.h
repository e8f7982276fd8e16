#pragma once

#include <vector>

#include "game/missions/MissionCompletionCondition.h"
#include "game/missions/MissionRewardBase.h"
#include "host/content/Assets.h"
#include "host/content/Phrase.h"

namespace Game {

// One line of a step's hints.
struct MissionHintDes {
    void Describe(host::Fields& field) { field("des", des); }

    host::Phrase des;
};

// One step of a mission chain: what it places in the world, what it asks, how it helps and what it pays.
class MissionStepData : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    // The kinds of its conditions, each at most once.
    bool HasCondition(MissionConditionEnum kind) const;
    // The first, or null.
    const MissionCompletionCondition* FirstCondition() const;

    // Unique within its chain.
    std::string missionID;
    // Its line in the mission list, with placeholders.
    host::Phrase missionName;
    // Placed at the world's origin when the step starts, and left there.
    std::vector<std::shared_ptr<host::Template>> listObjectsOnStep;
    std::shared_ptr<TutorialChain> tutorialChain;
    std::vector<MissionCompletionCondition> conditionMissionCompletion;
    std::vector<MissionHintDes> hintMission;
    // Paid in this order.
    std::vector<MissionRewardBase> reward;
};

}  // namespace Game
