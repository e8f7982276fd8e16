/*
 * Drives whole mission chains through a started game and checks how they begin, advance, pay, end
 * and resume. The tests build chain files with Catch and Chain, start the game, report catches on
 * the bus and read back the runner, its step ID or its row text. Chains and saved progress must be
 * written before StartMissions, which also sets the manager that the lookups go through. Where
 * progress has to outlast the process, a child process plays and is killed, and the parent reads
 * the save.
 */
#include <csignal>

#include "game/data/DataPlayer.h"
#include "game/missions/ConditionProgress.h"
#include "game/missions/MissionTest.h"

using namespace Game;
using testing::ElementsAre;

namespace {

// Doubled braces are fmt escapes, so {{VALUE}} reaches the file as the placeholder {VALUE}, which
// the row fills with the amount: an amount of 5 shows as "Land 5 (0/5)". Steps can be joined with
// + because each brings its own indentation and line end.
std::string Catch(const std::string& id, int amount, const std::string& reward = "[]") {
    return fmt::format(
        "  - {{missionID: {}, missionName: \"Land {{VALUE}}\", conditionMissionCompletion: "
        "[{{missionConditionEnum: FishAmount, fishingAmount: {{amount: {}}}}}], reward: {}}}\n",
        id, amount, reward);
}

// The list in before names the chain files that must be done first; with the default, an empty
// list, the chain starts with the game.
std::string Chain(const std::string& steps, const std::string& before = "[]") {
    return "conditionMissionDoneActive: " + before + "\nmissionStepDatas:\n" + steps;
}

class MissionRuntimeTest : public MissionTest {};

TEST_F(MissionRuntimeTest, FreshSaveStartsEveryChainWithNothingBeforeItInCatalogueOrder) {
    // Later heads the catalogue but depends on a chain listed after it, so its place in the list
    // must not decide whether it starts.
    WriteChains({{"Later", Chain(Catch("A", 1), "[missions/First.yaml]")},
                 {"First", Chain(Catch("A", 1))},
                 {"Second", Chain(Catch("A", 1))}});
    StartMissions();
    EXPECT_TRUE(Runner("First") && Runner("Second"));
    EXPECT_FALSE(Runner("Later"));
    EXPECT_THAT(DataMission::GetIDsMissionIdle(), ElementsAre("Later"));
    EXPECT_THAT(DataMission::GetIDsMissionDoing(), ElementsAre("First", "Second"));
}

TEST_F(MissionRuntimeTest, EndingAChainStartsAllThatWaitedForItBeforeItsEndIsAnnounced) {
    const std::string afterFirst = Chain(Catch("A", 5), "[missions/First.yaml]");
    WriteChains({{"First", Chain(Catch("A", 1))}, {"B", afterFirst}, {"C", afterFirst}, {"D", afterFirst}});
    StartMissions();
    // Counted inside the handler, because a count taken after Land would also be 3 if the chains
    // started after the event. The three are B, C and D.
    int runningWhenAnnounced = 0;
    Kivro::StaticBus<Event_Mission_Complete>::Subscribe(
        *manager, [&] { runningWhenAnnounced = static_cast<int>(manager->RunningChains().size()); });

    Land("Perch");
    EXPECT_TRUE(IsDone("First"));
    EXPECT_EQ(runningWhenAnnounced, 3);
    EXPECT_EQ(CurrentStep("B"), "A");
    EXPECT_EQ(RowLine("D"), "Land 5 (0/5)");
}

TEST_F(MissionRuntimeTest, ChainTakenAtAPlaceShowsNoRowForItsFirstStep) {
    // The counter of one fish keeps Offer running until a catch, so its missing row can be checked
    // first.
    WriteChains({{"Found", Chain(R"(
  - missionID: Offer
    conditionMissionCompletion:
      - {missionConditionEnum: StartMission, startMissionChain: {missionActiveType: ActiveLocalZone}}
      - {missionConditionEnum: FishAmount, fishingAmount: {amount: 1}}
)" + Catch("Then", 2))}});
    StartMissions();
    EXPECT_EQ(CurrentStep("Found"), "Offer");
    EXPECT_FALSE(Runner("Found")->IsShownInList());
    EXPECT_EQ(RowLine("Found"), "");

    Land("Perch");
    EXPECT_EQ(RowLine("Found"), "Land 2 (0/2)");
}

TEST_F(MissionRuntimeTest, ResumedChainGoesOnFromItsSavedStepAndCount) {
    WriteChains({{"Saved", Chain(Catch("A", 1) + Catch("B", 3))}});
    MissionProgress progress{.missionChainID = "Saved", .missionStepID = "B"};
    // Its target was 5 when the step began, and stays so.
    progress.Set("FishAmount", DataAmountFish{.amountFishCurrent = 1, .amountFishTarget = 5});
    // Must precede StartMissions, since the chain takes up its step and count from the save when
    // it starts.
    DataMission::SetMissionChainDoing("Saved", progress);
    StartMissions();
    // Two sources meet in this row: the 3 comes from the chain file, the 5 and the count of 1 from
    // the saved progress.
    EXPECT_EQ(RowLine("Saved"), "Land 3 (1/5)");
    Land("Perch");
    EXPECT_EQ(RowLine("Saved"), "Land 3 (2/5)");
}

TEST_F(MissionRuntimeTest, SavedStepThatTheChainNoLongerHasLeavesTheChainStanding) {
    WriteChains({{"Changed", Chain(Catch("A", 1))}});
    DataMission::SetMissionChainDoing("Changed", {.missionChainID = "Changed", .missionStepID = "Gone"});
    StartMissions();
    EXPECT_EQ(CountLogged(host::LogLevel::Error, "MISSION NULL"), 1);
    ASSERT_TRUE(Runner("Changed"));
    EXPECT_FALSE(Runner("Changed")->GetMissionStepData());
    // The runner has no step data now, so the catch finds nothing to complete and the chain stays
    // undone.
    Land("Perch");
    EXPECT_FALSE(IsDone("Changed"));
}

TEST_F(MissionRuntimeTest, StepWithoutConditionsShowsItsLineButNeverEnds) {
    // A step with no conditions does not count as fulfilled; otherwise this chain would end as
    // soon as it began.
    WriteChains({{"Idle", Chain("  - {missionID: A, missionName: Wait}\n")}});
    StartMissions();
    EXPECT_EQ(CountLogged(host::LogLevel::Error, "null condition Wait"), 1);
    EXPECT_EQ(RowLine("Idle"), "Wait");
    Land("Perch");
    EXPECT_EQ(CurrentStep("Idle"), "A");
}

TEST_F(MissionRuntimeTest, StepPaysOnceHoweverOftenItIsCompleted) {
    // Nine fish are asked for and none is landed, so only the direct calls below can end the step.
    WriteChains({{"Pay", Chain(Catch("A", 9, "[{missionRewardEnum: Coin, coinReward: {amount: 50}}]"))}});
    StartMissions();
    const int cash = DataPlayer::cash();
    // Kept as a reference because the chain stops running at the first call and Runner would then
    // return null.
    MissionStep& runner = *Runner("Pay");
    runner.CompleteMission();
    EXPECT_TRUE(IsDone("Pay"));
    // The runner of an ended chain stays until the frame is over, and its step is done.
    runner.CompleteMission();
    EXPECT_EQ(DataPlayer::cash(), cash + 50);
}

TEST_F(MissionRuntimeTest, StepWhoseRodIsOwnedEndsAtOnceAndTheNextStartsAsUsual) {
    const std::string ownedRod =
        "  - {missionID: Rod, conditionMissionCompletion: [{missionConditionEnum: BuyRodItem, "
        "buyItem: {dataRodNeedBuy: tables/rods.yaml#DriftwoodRod}}]}\n";
    const std::string twoConditions =
        "  - {missionID: Next, conditionMissionCompletion: [{missionConditionEnum: FishType, fishType: "
        "{fishData: tables/fish.yaml#Perch}}, {missionConditionEnum: FishAmount, fishingAmount: {amount: 1}}]}\n";
    WriteChains({{"Goes", Chain(ownedRod + twoConditions)}, {"Ends", Chain(ownedRod)}});
    StartMissions();
    // No purchase is posted, so both rod steps end during the start itself. Goes moves on to Next,
    // while Ends has no further step and loses its runner.
    EXPECT_EQ(CurrentStep("Goes"), "Next");
    EXPECT_TRUE(IsDone("Ends"));
    EXPECT_FALSE(Runner("Ends"));

    Land("Sardine");
    EXPECT_EQ(CurrentStep("Goes"), "Next");
    Land("Perch");
    EXPECT_TRUE(IsDone("Goes"));
}

TEST_F(MissionRuntimeTest, SecondCatchOfAFrameTestsTheStepThatTheFirstBegan) {
    WriteChains({{"Quick", Chain(Catch("A", 1) + Catch("B", 1))}});
    StartMissions();
    // Both catches are posted before a frame runs. The first ends A; the second finds B already
    // begun and leaves it at 0/1.
    Kivro::StaticBus<Mission_Event_FishingInfor>::Post({Fish("Perch")});
    Kivro::StaticBus<Mission_Event_FishingInfor>::Post({Fish("Perch")});
    RunFrames();
    EXPECT_EQ(CurrentStep("Quick"), "B");
    // For a target of 1 the placeholder becomes empty, hence the two spaces.
    EXPECT_EQ(RowLine("Quick"), "Land  (0/1)");
}

TEST_F(MissionRuntimeTest, StoryThatMovedOnIsSavedEvenIfTheGameDiesThen) {
    WriteChains(
        {{"Kept", Chain(Catch("A", 1, "[{missionRewardEnum: Coin, coinReward: {amount: 30}}]") + Catch("B", 2))}});
    // The block runs in a child process, and SIGKILL cannot be caught, so no exit handler gets to
    // save. The parent never starts the game and sees only what was already stored.
    EXPECT_EXIT(
        {
            StartMissions();
            Land("Perch");
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DataPlayer::cash(), 30);
    ASSERT_TRUE(DataMission::GetMissionProgressMissionDoing("Kept"));
    EXPECT_EQ(DataMission::GetMissionProgressMissionDoing("Kept")->missionStepID, "B");
    EXPECT_EQ(DataMission::GetMissionProgressMissionDoing("Kept")->missionStatusCurrent, MissionStatus::Start);
}

TEST_F(MissionRuntimeTest, CountersOfAStepSurviveTheSaveAsTheirOwnRecords) {
    WriteChains({{"Counted", Chain(Catch("A", 1) + Catch("B", 4))}});
    EXPECT_EXIT(
        {
            StartMissions();
            Land("Perch");
            Land("Perch");
            Land("Perch");
            DataMission::Save();
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    // Of the child's three catches the first ended A and the other two counted for B, which gives
    // 2 of 4.
    StartMissions();
    EXPECT_EQ(RowLine("Counted"), "Land 4 (2/4)");
}

}  // namespace
