#pragma once

#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "support/HostTest.h"

// A host with small tables of its own in place of the shipped ones, so that no change of balance breaks a test.
class GameDataTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        WriteContent("tables/fish.yaml", "SeaBass: {fishName: SeaBass, size: Big, sprite: icons/bait/Minnow.png}");
        WriteContent("tables/bait.yaml", "{Empty: {}, Insect: {bait: Insect, price: 20}}");
        WriteContent("tables/boats.yaml", "Raft: {boatName: Raft, boatPrice: 300}");
        WriteContent("tables/rods.yaml", R"(
            Twig: {rodName: Old Twig}
            Cane: {rodName: Fine Cane, obtainedForm: Shop, cost: 100}
            Gift: {rodName: Gift Rod, obtainedForm: Reward, cost: 2})");
    }

    static const Game::FishingRodData& Cane() { return *Game::FactoryRod::fishingRodConfig()[1]; }
    static const Game::FishingRodData& GiftRod() { return *Game::FactoryRod::fishingRodConfig()[2]; }
    static const Game::BaitData& Insect() { return *Game::FactoryBait::baitConfigs()[1]; }
    static const BoatData& Raft() { return *FactoryBoat::boatConfigs()[0]; }
};
