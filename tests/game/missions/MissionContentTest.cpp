/*
 * Checks how mission content reads, loads and is refused, and how progress is kept. YAML text
 * becomes a condition or a whole chain, and the tests then look at the wording, the lookup by id
 * or the message of the error. Chains go through written content and the asset loader, so that a
 * faulty one fails at its load. The last two tests leave content aside and work on MissionProgress
 * and on the lists of DataMission, where the order of calls decides the result.
 */
#include "game/data/FishData.h"
#include "game/missions/ConditionProgress.h"
#include "game/missions/DataMission.h"
#include "game/missions/FactoryMission.h"
#include "game/missions/TargetIdentifier.h"
#include "host/content/Assets.h"
#include "host/content/Yaml.h"
#include "support/HostTest.h"

using namespace Game;

namespace {

class MissionContentTest : public HostTest {
protected:
    // Parses the text directly: the file name is only handed to the parser, and no such file is
    // written.
    static MissionCompletionCondition Condition(const std::string& yaml) {
        return host::FromValue<MissionCompletionCondition>(host::ParseYaml(yaml, "condition.yaml"));
    }

    // The steps are pasted under their key as they stand, so the caller supplies the indentation
    // of the YAML list. The text gives no chain id, which leaves the file's name as its source.
    std::shared_ptr<MissionChain> WriteChain(const std::string& name, const std::string& steps) {
        WriteContent("missions/" + name + ".yaml", "missionStepDatas:\n" + steps);
        return host::Assets::Load<MissionChain>("missions/" + name + ".yaml");
    }
};

// A condition replaces the placeholder that belongs to its kind and leaves all other text as it
// stands, braces included.
TEST_F(MissionContentTest, EachKindFillsOnlyItsOwnPlaceholderEveryTimeItOccurs) {
    WriteContent("targets.yaml",
                 "Ida: {nameTarget: Old Ida}\nPier: {nameTarget: the pier, targetIdentifierType: LOCAL}");
    // A FishAmount of 1 is left out of the text, and the spaces on both sides of it stay: "Land
    // {VALUE} fish" becomes "Land  fish", while 3 is written at both places of "{VALUE} and
    // {VALUE}". CoinAmountFishSell does write its 1, and FishTypeNumberAtZone writes even -1. A
    // placeholder stays when its kind has no value for it: StartMission with an NPC fills {NPC}
    // but not {LOCAL}, and FishingBattle leaves the {NAME} that BuyRodItem fills.
    const struct {
        std::string condition;
        std::string text;
        std::string filled;
    } cases[] = {
        {"{missionConditionEnum: FishAmount, fishingAmount: {amount: 1}}", "Land {VALUE} fish", "Land  fish"},
        {"{missionConditionEnum: FishAmount, fishingAmount: {amount: 3}}", "{VALUE} and {VALUE}", "3 and 3"},
        {"{missionConditionEnum: FishAmount, fishingAmount: {amount: 3}}", "Land {FISH}", "Land {FISH}"},
        {"{missionConditionEnum: ReachLocation, reachLocation: {localTargetIdentifier: targets.yaml#Pier}}",
         "Walk to {LOCAL}", "Walk to the pier"},
        {"{missionConditionEnum: Weather, weatherType: {weather: Rain}}", "In the {WEATHER}", "In the Rain"},
        {"{missionConditionEnum: UseBait, usebait: {baitType: Worm}}", "With {BAIT}", "With Worm"},
        {"{missionConditionEnum: FishType, fishType: {fishData: tables/fish.yaml#Flounder}}", "A {FISH}", "A Flounder"},
        {"{missionConditionEnum: Talking, talkingMission: {npcTargetIdentifier: targets.yaml#Ida}}", "See {NPC}",
         "See Old Ida"},
        {"{missionConditionEnum: CoinAmountFishSell, coinAmountFishSell: {amount: 1}}", "Earn {VALUE}", "Earn 1"},
        {"{missionConditionEnum: DayAndNight, dayAndNightCondition: {dayAndNightTypeEnum: Night}}", "At {DAYNIGHT}",
         "At Night"},
        {"{missionConditionEnum: FishTypeNumberAtZone, fishTypeNumber: {numberType: -1}}", "{VALUE} kinds", "-1 kinds"},
        {"{missionConditionEnum: StartMission, startMissionChain: {npcTargetIdentifier: targets.yaml#Ida}}",
         "Meet {NPC} at {LOCAL}", "Meet Old Ida at {LOCAL}"},
        {"{missionConditionEnum: StartMission, startMissionChain: {missionActiveType: ActiveLocalZone}}",
         "Go to {LOCAL}", "Go to {LOCAL}"},
        {"{missionConditionEnum: FishRarity, fishRarity: {fishRarity: Epic}}", "An {FISHRATITY}", "An Epic"},
        {"{missionConditionEnum: BuyRodItem, buyItem: {dataRodNeedBuy: tables/rods.yaml#MagmaRod}}", "Buy {NAME}",
         "Buy Magma Rod"},
        {"{missionConditionEnum: FishingZone, fishingZoneCondition: {fishingZone: [tables/zones.yaml#Reef]}}",
         "In {LOCAL}", "In {LOCAL}"},
        {"{missionConditionEnum: AmountFishSell, amountFishSell: {amountSell: 4}}", "Sell {FISH_AMOUNT}", "Sell 4"},
        {"{missionConditionEnum: FishingBattle, fishingBattle: {battleObject: templates/battle/Battle.yaml}}",
         "Beat {NAME}", "Beat {NAME}"},
    };
    for (const auto& [condition, text, filled] : cases) {
        EXPECT_EQ(Condition(condition).ConvertMissionDes(text), filled) << condition;
        // An empty text stays empty for each of these kinds, so nothing is appended where there is
        // no placeholder.
        EXPECT_EQ(Condition(condition).ConvertMissionDes(""), "") << condition;
    }
}

TEST_F(MissionContentTest, StepsAreFoundByIdAndTheLastHasNoNext) {
    const auto chain = WriteChain("Chain", R"(
        - {missionID: A, conditionMissionCompletion: [{missionConditionEnum: FishAmount}]}
        - {missionID: B, conditionMissionCompletion: [{missionConditionEnum: FishAmount}]})");
    // The id comes from the file name, missions/Chain.yaml, without its folder and extension.
    EXPECT_EQ(chain->idChain, "Chain");
    // An empty id stands for the first step, while an unknown one finds nothing.
    EXPECT_EQ(chain->GetMissionDataByMissionID("")->missionID, "A");
    EXPECT_EQ(chain->GetMissionDataByMissionID("B")->missionID, "B");
    EXPECT_FALSE(chain->GetMissionDataByMissionID("C"));
    EXPECT_EQ(chain->GetIndexMissionStepByID("B"), 1);
    // The index is 0 for an unknown id too, which is also the place of the first step. A caller
    // who must tell the two apart has to look the step up by its id.
    EXPECT_EQ(chain->GetIndexMissionStepByID("C"), 0);
    EXPECT_EQ(chain->GetNextMissionData("A")->missionID, "B");
    EXPECT_FALSE(chain->GetNextMissionData("B"));
    // The step after an unknown or empty id is the first one. It does not follow from the index,
    // since 0 plus one would lead to B.
    EXPECT_EQ(chain->GetNextMissionData("C")->missionID, "A");
    EXPECT_EQ(chain->GetNextMissionData("")->missionID, "A");
}

TEST_F(MissionContentTest, ContentThatCannotPlayIsRefusedWhereItIsWritten) {
    // Each text goes under the missionStepDatas key. The empty list is indented because YAML wants
    // a flow value deeper than its key, while a block list may start in the key's own column.
    // FishAmount loads without settings, but FishType without a species and Bait without a bait
    // are refused.
    const struct {
        std::string steps;
        std::string complaint;
    } cases[] = {
        {"  []", "must hold a step"},
        {"- {missionID: A, conditionMissionCompletion: [{missionConditionEnum: None}]}", "must name a kind"},
        {"- {missionID: A, conditionMissionCompletion: [{missionConditionEnum: FishType}]}", "must name a species"},
        {"- {missionID: A, conditionMissionCompletion: [{missionConditionEnum: FishAmount}, "
         "{missionConditionEnum: FishAmount}]}",
         "each kind of condition once"},
        {"- {missionID: A, conditionMissionCompletion: [{missionConditionEnum: FishAmount}]}\n"
         "- {missionID: A, conditionMissionCompletion: [{missionConditionEnum: FishAmount}]}",
         "two steps have the id 'A'"},
        {"- {missionID: A, conditionMissionCompletion: [{missionConditionEnum: FishAmount}], "
         "reward: [{missionRewardEnum: Bait}]}",
         "must name a bait"},
    };
    int number = 0;
    for (const auto& [steps, complaint] : cases) {
        // A new name for each case, Faulty1, Faulty2 and so on, keeps a load from being answered
        // with the content of an earlier case.
        const std::string name = fmt::format("Faulty{}", ++number);
        WriteContent("missions/" + name + ".yaml", "missionStepDatas:\n" + steps);
        // The load itself has to throw. Only a part of the message is compared, so the text around
        // it may change.
        EXPECT_THAT([&] { host::Assets::Load<MissionChain>("missions/" + name + ".yaml"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)))
            << steps;
    }
}

TEST_F(MissionContentTest, TwoChainsWithOneIdAreAContentError) {
    WriteChain("Twice", "- {missionID: A, conditionMissionCompletion: [{missionConditionEnum: FishAmount}]}");
    // The factory's list must be written before the first call of instance(), which reads it.
    // Naming one file twice is enough for a clash, because both entries carry the id Twice.
    WriteContent("tables/ScriptableObjectSingletons/Game.FactoryMission.yaml",
                 "missionChainConfigs: [missions/Twice.yaml, missions/Twice.yaml]");
    EXPECT_THAT([] { FactoryMission::instance(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("two chains have the id 'Twice'")));
}

// One key holds one record of one type, and a read with another type changes what is stored.
TEST_F(MissionContentTest, ProgressRecordOfAnotherTypeGivesWayToTheDefault) {
    MissionProgress progress;
    progress.Set("FishAmount", DataAmountFish{.amountFishCurrent = 2, .amountFishTarget = 5});
    EXPECT_EQ(progress.Get("FishAmount", DataAmountFish{}).amountFishTarget, 5);

    // The stored record is a DataAmountFish, so the default is returned and also takes its place.
    // The next read shows this: its own default has no target, yet it gets 100. Asking for
    // DataAmountFish again then finds the wrong type once more, and the earlier target of 5 is
    // gone.
    const DataMoneyFishSell taken = progress.Get("FishAmount", DataMoneyFishSell{.moneyTarget = 100});
    EXPECT_EQ(taken.moneyTarget, 100);
    EXPECT_EQ(progress.Get("FishAmount", DataMoneyFishSell{}).moneyTarget, 100);
    EXPECT_EQ(progress.Get("FishAmount", DataAmountFish{}).amountFishTarget, 0);
}

// A chain moves from idle to doing to done. Setting a state again adds no second entry, and done
// is final.
TEST_F(MissionContentTest, ChainIsInOneListAtATimeAndNeverLeavesTheDoneList) {
    DataMission::SetMissionChainIdle("A");
    DataMission::SetMissionChainIdle("A");
    DataMission::SetMissionChainIdle("B");
    EXPECT_THAT(DataMission::GetIDsMissionIdle(), testing::ElementsAre("A", "B"));

    // Starting A takes it off the idle list. The second call replaces the progress of the first,
    // so the saved step is "two".
    DataMission::SetMissionChainDoing("A", {.missionStepID = "one"});
    DataMission::SetMissionChainDoing("A", {.missionStepID = "two"});
    EXPECT_THAT(DataMission::GetIDsMissionIdle(), testing::ElementsAre("B"));
    EXPECT_EQ(DataMission::GetMissionProgressMissionDoing("A")->missionStepID, "two");

    DataMission::SetMissionChainDone("A");
    DataMission::SetMissionChainDone("A");
    // A is done by now, so this call has no effect: A stays in the done list, and the idle list
    // still holds B alone.
    DataMission::SetMissionChainIdle("A");
    EXPECT_THAT(DataMission::GetIDsMissionDone(), testing::ElementsAre("A"));
    EXPECT_THAT(DataMission::GetIDsMissionIdle(), testing::ElementsAre("B"));
    EXPECT_TRUE(DataMission::GetIDsMissionDoing().empty());
}

}  // namespace
