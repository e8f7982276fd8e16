#pragma once

#include "game/data/Events.h"
#include "game/data/FishData.h"
#include "game/missions/DataMission.h"
#include "game/missions/MissionList.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionOptionUI.h"
#include "host/content/Assets.h"
#include "support/GameTest.h"

// The game scene with a catalogue of chains written for the test, and ways to tell the missions what the player does.
class MissionTest : public GameTest {
protected:
    // Chains by name and their steps; the catalogue lists them in this order.
    void WriteChains(const std::vector<std::pair<std::string, std::string>>& chains) {
        std::string catalogue = "missionChainConfigs:";
        for (const auto& [name, body] : chains) {
            WriteContent("missions/" + name + ".yaml", body);
            catalogue += "\n  - missions/" + name + ".yaml";
        }
        WriteContent("tables/ScriptableObjectSingletons/Game.FactoryMission.yaml", catalogue);
    }

    void StartMissions() {
        StartGame();
        manager = host::Scene::Find<Game::MissionManager>();
    }

    static std::shared_ptr<Game::FishData> Fish(const std::string& name) {
        return host::Assets::Load<Game::FishData>("tables/fish.yaml#" + name);
    }
    // As the fishing loop tells of a fish that has joined the bag.
    void Land(const std::string& species) {
        Kivro::StaticBus<Game::Mission_Event_FishingInfor>::Post({Fish(species)});
        RunFrames();
    }
    void Sell(int coins, int fish) {
        Kivro::StaticBus<Game::Mission_Event_FishSellInfor>::Post({coins, fish});
        RunFrames();
    }

    // Null unless the chain runs.
    Game::MissionStep* Runner(std::string_view chain) const {
        const auto found = manager->RunningChains().find(chain);
        return found == manager->RunningChains().end() ? nullptr : found->second.get();
    }
    std::string CurrentStep(std::string_view chain) const {
        const Game::MissionStep* runner = Runner(chain);
        return runner && runner->GetMissionStepData() ? runner->GetMissionStepData()->missionID : "";
    }
    // The line of the chain's current step, as its row shows it.
    std::string RowLine(std::string_view chain) const {
        const Game::MissionStep* runner = Runner(chain);
        if (!runner || !runner->GetMissionStepData()) return "";
        const auto row = manager->GetMissionList()->RowOf(*runner->GetMissionStepData());
        return row ? row->missionDataUpdate().DescriptionMission : "";
    }
    static bool IsDone(const std::string& chain) { return Game::DataMission::CheckIdsMissionChainDone(chain); }

    host::Ref<Game::MissionManager> manager;
};
