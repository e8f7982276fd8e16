/*
 * Checks, without playing a scene, how a catch is rolled, weighed and forced by a mission step.
 * The fixture writes small zones and steps as content; Roll draws from the current zone, while
 * ForcedCatch is driven by turns of Choose, CountLanded and CountLost. The player's rolls also
 * read and change static DataFishing state: how many fish were caught, the count at which the
 * first Epic was armed, and whether it has come. The tests of that rule therefore set the count
 * before they roll, and the order of their rolls matters.
 */
#include <set>

#include "game/data/BaitData.h"
#include "game/data/DataFishing.h"
#include "game/data/FishData.h"
#include "game/data/FishingRodData.h"
#include "game/data/FishingZone.h"
#include "game/fishing/Fish.h"
#include "game/fishing/FishingUltilities.h"
#include "game/fishing/ForcedCatch.h"
#include "game/missions/MissionStepData.h"
#include "support/HostTest.h"

namespace {

using namespace Game;
using namespace host;

// One for each rarity.
constexpr size_t kRanks = 7;

class CatchRollTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Full holds one fish of each rarity, so a count by rarity is also a count by fish. Plain
        // has a single common fish and Dry has no list at all.
        WriteContent("pond.yaml", R"(
            Full:
              listFishs:
                - {fishName: Common, rality: Common, timeOfDay: All}
                - {fishName: Uncommon, rality: Uncommon, timeOfDay: Night, bait: Worm}
                - {fishName: Rare, rality: Rare, timeOfDay: Day, bait: Squid}
                - {fishName: Epic, rality: Epic, timeOfDay: All, weather: Rain}
                - {fishName: Legendary, rality: Legendary, timeOfDay: All, weather: Foggy}
                - {fishName: Mythical, rality: Mythical, timeOfDay: All}
                - {fishName: Exotic, rality: Exotic, timeOfDay: All}
            Plain: {listFishs: [{fishName: Common}]}
            Dry: {})");
        // Wanted swims in none of the zones above, so when it is chosen it can only have come from
        // the step.
        WriteContent("steps.yaml", R"(
            Species: {missionID: Species, conditionMissionCompletion: [{missionConditionEnum: FishType,
                                                    fishType: {fishData: {fishName: Wanted, rality: Rare}}}]}
            Epic: {missionID: Epic, conditionMissionCompletion: [{missionConditionEnum: FishRarity, fishRarity: {fishRarity: Epic}}]}
            Common: {missionID: Common, conditionMissionCompletion: [{missionConditionEnum: FishRarity, fishRarity: {fishRarity: Common}}]}
            Empty: {missionID: Empty})");
        zone = Zone("Full");
    }

    static std::shared_ptr<FishingZone> Zone(const std::string& name) {
        return Assets::Load<FishingZone>("pond.yaml#" + name);
    }
    // The fixture keeps the shared pointer because the helper is handed a bare one.
    void ChangeStep(const std::string& name) {
        step = Assets::Load<MissionStepData>("steps.yaml#" + name);
        help.ChangeStep(step.get());
    }

    // Rain and night are fixed: they suit Epic and Uncommon, while Rare asks for day.
    std::shared_ptr<FishData> Roll(bool isPlayer) const {
        return FishingUltilities::GetCaughtFish(zone.get(), bait, rod, Weather::Rain, FishTime::Night, false, isPlayer);
    }
    // Relies on FishRarity being declared from common to rare, and on a zone that yields a fish on
    // every roll, as the result is dereferenced unchecked.
    FishRarity RarestOfManyRolls(bool isPlayer) const {
        FishRarity rarest = FishRarity::Common;
        for (int i = 0; i < 2000; ++i) rarest = std::max(rarest, Roll(isPlayer)->rality);
        return rarest;
    }
    // Returns how many fish land before one is forced; 100 means that none was. Choose does not
    // use up the forced fish, so a caller can choose again and then count the landing.
    int LandingsUntilForced(bool hasCharm) {
        int landed = 0;
        for (; landed < 100 && !help.Choose(zone.get(), hasCharm); ++landed) EXPECT_FALSE(help.CountLanded());
        return landed;
    }

    std::shared_ptr<FishingZone> zone;
    std::shared_ptr<MissionStepData> step;
    BaitData bait;
    FishingRodData rod;
    ForcedCatch help;
};

TEST_F(CatchRollTest, FrequenciesFollowRarityLuckBaitWeatherAndTime) {
    constexpr int kDraws = 200'000;
    rod.luck = 70;
    bait.luck = 30;
    bait.bait = Bait::Worm;
    // These come to 36, 84, 18, 10.56, 6.8, 3.6 and 2, together 160.96. Uncommon is thus expected
    // 200,000 * 84 / 160.96, about 104,374 times, or 84 / 138 of the draws for the player, about
    // 121,739.
    const std::vector<double> weights{30 * 1.2, 20 * 1.4 * 2 * 1.5, 10 * 1.5 * 1.2, 6 * 1.6 * 1.1, 4 * 1.7, 2 * 1.8,
                                      1 * 2.0};
    // Before the first Epic the player meets only the first three ranks, in the same proportions among themselves.
    const std::vector<double> beforeTheFirstEpic(weights.begin(), weights.begin() + 3);
    const struct {
        bool isPlayer;
        const std::vector<double>& weights;
    } cases[] = {{false, weights}, {true, beforeTheFirstEpic}};

    // One short of the ten landings that arm the first Epic, so the player's rolls stay within
    // three ranks throughout.
    DataFishing::fishCaughtCount() = 9;
    for (const auto& [isPlayer, expectedWeights] : cases) {
        double total = 0;
        for (const double weight : expectedWeights) total += weight;

        Random() = RandomGenerator(7);
        int counts[kRanks] = {};
        for (int i = 0; i < kDraws; ++i) ++counts[static_cast<int>(Roll(isPlayer)->rality)];
        for (size_t rank = 0; rank < kRanks; ++rank) {
            const double expected = rank < expectedWeights.size() ? kDraws * expectedWeights[rank] / total : 0;
            // Four standard deviations, about 1,292 for 104,374 expected. The extra 0.5 makes a
            // rank with nothing expected demand a count of exactly zero.
            EXPECT_NEAR(counts[rank], expected, 4 * std::sqrt(expected) + 0.5)
                << "rank " << rank << (isPlayer ? " for the player" : " for another angler");
        }
    }
    EXPECT_EQ(DataFishing::firstEpicTriggerAt(), DataFishing::kNotArmed);
}

TEST_F(CatchRollTest, ThePlayersFirstEpicComesAfterTenLandingsAndOpensTheRest) {
    DataFishing::fishCaughtCount() = 9;
    EXPECT_EQ(RarestOfManyRolls(true), FishRarity::Rare);

    DataFishing::fishCaughtCount() = 10;
    EXPECT_EQ(RarestOfManyRolls(false), FishRarity::Exotic);
    EXPECT_EQ(DataFishing::firstEpicTriggerAt(), DataFishing::kNotArmed) << "other anglers leave the rule alone";

    // The player's first roll at ten accepts nothing but an Epic. Plain has none, so it gives
    // null, and the demand still stands for the next zone at the same count.
    zone = Zone("Plain");
    EXPECT_EQ(Roll(true), nullptr);
    zone = Zone("Full");
    EXPECT_EQ(Roll(true)->rality, FishRarity::Epic);
    EXPECT_TRUE(DataFishing::hasCaughtFirstEpic());
    EXPECT_EQ(RarestOfManyRolls(true), FishRarity::Exotic);
}

TEST_F(CatchRollTest, AnEpicOnlyRollThatFindsNoEpicHoldsAtItsCountAndIsNotArmedAgain) {
    DataFishing::fishCaughtCount() = 12;
    zone = Zone("Plain");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Roll(true), nullptr) << "roll " << i << " at the armed count";
    EXPECT_EQ(DataFishing::firstEpicTriggerAt(), 12);

    zone = Zone("Full");
    // The Epic-only roll belongs to the armed count alone. One landing later the rolls are back to
    // the first three ranks, and the trigger stays at 12 instead of moving to 13.
    DataFishing::fishCaughtCount() = 13;
    EXPECT_EQ(RarestOfManyRolls(true), FishRarity::Rare);
    EXPECT_EQ(DataFishing::firstEpicTriggerAt(), 12);
    EXPECT_FALSE(DataFishing::hasCaughtFirstEpic());
}

TEST_F(CatchRollTest, AZoneWithoutFishGivesNone) {
    for (const auto& empty : {Zone("Dry"), std::shared_ptr<FishingZone>()}) {
        zone = empty;
        EXPECT_EQ(Roll(true), nullptr);
        EXPECT_EQ(FishingUltilities::GetRandomFishByRarity(zone.get(), FishRarity::Common), nullptr);
    }
}

TEST_F(CatchRollTest, AFishWeighsUpToTwiceItsLeastAndIsPricedByWeight) {
    FishData species;
    species.weightMin = 1.234f;
    species.pircePerWeight = 10;
    std::set<float> weights;
    for (int i = 0; i < 5000; ++i) {
        const CaughtFish fish = Fish::Weigh(species);
        ASSERT_FLOAT_EQ(fish.price, fish.weight * 10);
        weights.insert(fish.weight);
    }
    // The range is 1.234 to 2.468, rounded to hundredths: 1.23 to 2.47 in steps of 0.01 makes 125
    // different weights.
    EXPECT_EQ(*weights.begin(), 1.23f);
    EXPECT_EQ(*weights.rbegin(), 2.47f);
    EXPECT_EQ(weights.size(), 125u);
}

TEST_F(CatchRollTest, AMissionsFishIsForcedOnceAndSoonerWithTheCharm) {
    ChangeStep("Species");
    EXPECT_THAT(LandingsUntilForced(false), testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_EQ(help.Choose(zone.get(), false)->fishName, "Wanted");
    // True tells that the landed fish was the forced one. That ends the help, hence the 100 on the
    // next line.
    EXPECT_TRUE(help.CountLanded());
    EXPECT_EQ(LandingsUntilForced(false), 100);

    ChangeStep("Epic");
    EXPECT_EQ(LandingsUntilForced(true), 3);
    EXPECT_EQ(help.Choose(zone.get(), true)->rality, FishRarity::Epic);
}

TEST_F(CatchRollTest, ALostFishRestartsTheCountAndHalvesIt) {
    ChangeStep("Epic");
    help.fishTime = 7;
    // Whole-number halving that stops at one: 7, 3, 1, 1. Landing first gives the counter
    // something to lose.
    for (const int expected : {3, 1, 1}) {
        help.CountLanded();
        help.CountLost();
        EXPECT_EQ(help.fishTime, expected);
        EXPECT_EQ(help.counter, 0);
    }
}

TEST_F(CatchRollTest, AForcedRarityThatTheZoneLacksStaysDue) {
    ChangeStep("Epic");
    // Makes a fish due at once, without landing any.
    help.counter = help.fishTime;
    EXPECT_EQ(help.Choose(Zone("Plain").get(), false), nullptr);
    EXPECT_FALSE(help.CountLanded());
    EXPECT_NE(help.Choose(zone.get(), false), nullptr);
}

TEST_F(CatchRollTest, AStepWithoutConditionsOrForACommonFishForcesNothing) {
    for (const char* name : {"Empty", "Common"}) {
        ChangeStep(name);
        // The charm gives the shortest count, yet 100 landings pass without a forced fish.
        EXPECT_EQ(LandingsUntilForced(true), 100) << name;
    }
}

}  // namespace
