#pragma once

#include "game/missions/MissionStepData.h"

namespace Game {

// A mission: steps that are played in order.
class MissionChain : public host::Asset {
public:
    void Describe(host::Fields& field) override {
        field("missionChainName", missionChainName);
        field("missionStepDatas", missionStepDatas);
    }

    // The asset's name, by which the save knows it.
    std::string idChain;
    std::string missionChainName;
    std::vector<std::shared_ptr<MissionStepData>> missionStepDatas;

private:
    void OnLoaded() override { idChain = Name(); }
};

}  // namespace Game
