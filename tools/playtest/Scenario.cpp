/*
 * Keeps a map from names to scenarios, which each Scenario enters from its own constructor, and
 * offers helpers that mark story progress as done.
 */
#include "playtest/Scenario.h"

#include "game/missions/DataMission.h"
#include "game/missions/FactoryMission.h"
#include "game/screens/ProgressionManager.h"
#include "host/storage/Preferences.h"

namespace playtest {

Scenario::Scenario(std::string name, void (*play)(Playtest&), Start start, bool isDrawn, SavedGame savedGame)
    : play(play), start(std::move(start)), isDrawn(isDrawn), savedGame(savedGame) {
    Registry()[std::move(name)] = this;
}

std::map<std::string, const Scenario*>& Scenario::Registry() {
    // Built on first use, so that scenarios defined as constants in other files can register
    // during static initialisation, whatever order those files are initialised in.
    static std::map<std::string, const Scenario*> scenarios;
    return scenarios;
}

void GiveTheRod() {
    host::Preferences::SetInt(Game::ProgressionManager::kRodFunctionKey, 1);
}

void SetTheStoryAside() {
    GiveTheRod();
    for (const auto& chain : Game::FactoryMission::missionChainConfigs()) {
        Game::DataMission::SetMissionChainDone(chain->idChain);
    }
}

}  // namespace playtest
