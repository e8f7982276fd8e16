#pragma once

#include "game/data/Events.h"
#include "host/scene/Scene.h"

namespace Game {

class BuffOption;
class SuicaseSpawn;

// Switches the offers that ads pay for: the rod buff and the reward suitcase once a chosen tutorial chain is done, the
// charm while a mission needs it. It also keeps the suitcase's running reward for the suitcase screen.
class AdsManager : public host::Component {
public:
    // The suitcase's reward at the start of each game scene.
    static constexpr float kFirstSuicaseCash = 150;
    // How soon the first suitcase comes once the offers are switched on.
    static constexpr int kFirstSuicaseSeconds = 5;

    void Describe(host::Fields& field) override;

    void RodBuffAcvive(bool active);
    // Unlocks the rod buff and the suitcase, for good, when the chain is the chosen one.
    void MissionConditionCheck(host::Ref<const TutorialChain> tutorialChain);
    // For the fishing loop, when a mission's fish is due: the charm is offered until the mission ends.
    void BuffCharmActive();
    void BuffCharmDisable();

    // Position 0 is the rod buff, 1 the charm.
    std::vector<host::Ref<BuffOption>> buffOptions;
    bool charmbuff = false;
    // The suitcases claimed since the suitcase screen last looked, and what the next one is worth before it grows.
    int suicaseRewardCount = 0;
    float currentCashSuicase = kFirstSuicaseCash;

private:
    void OnFirstFrame() override;
    void TutorialComplete(const Event_Tutorial_Complete& event) { MissionConditionCheck(event.currentTutorial); }

    host::Ref<SuicaseSpawn> _suicase;
    std::shared_ptr<TutorialChain> _missionToOpenBuffRod;
};

}  // namespace Game
