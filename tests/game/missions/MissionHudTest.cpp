/*
 * Plays short chains and reads what the mission list and the hint panel show for them. Each test
 * writes its chains, starts the missions and then looks at a row through the running step of its
 * chain, or at the texts on the screen. Most checks come a few frames after the change, since the
 * rows need time to follow it.
 */
#include "game/missions/MissionHint.h"
#include "game/missions/MissionRewardUI.h"
#include "game/missions/MissionTest.h"
#include "host/content/Localization.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

using namespace Game;

namespace {

class MissionHudTest : public MissionTest {
protected:
    // The list knows its rows by step, so the chain must be running when this is called. The row
    // is looked up anew each time, as a chain that moves on has another step.
    host::Ref<MissionOptionUI> Row(std::string_view chain) const {
        return manager->GetMissionList()->RowOf(*Runner(chain)->GetMissionStepData());
    }
    static float HeightOf(const MissionOptionUI& row) { return host::RectTransform::Of(row).Size().y; }
    // The path starts at the owner's own transform and must exist, because the result is used
    // without a check.
    static host::SceneObject& Part(const host::Component& owner, std::string_view path) {
        return owner.GetTransform().Find(path)->GetObject();
    }
};

// Both chains want two fish, so one catch moves both counters and the second catch ends both.
TEST_F(MissionHudTest, RowsShowTheirChainsNameAndProgressAndGrowWithTheirText) {
    WriteChains({{"Short", R"(
missionChainName: Main
missionStepDatas:
  - {missionID: A, missionName: Land, conditionMissionCompletion: [{missionConditionEnum: FishAmount, fishingAmount: {amount: 2}}]})"},
                 {"Long", R"(
missionChainName: Side
missionType: SubMission
missionStepDatas:
  - missionID: A
    missionName: Land a fish off the very end of the long pier, in the morning, before the gulls have had them all
    conditionMissionCompletion: [{missionConditionEnum: FishAmount, fishingAmount: {amount: 2}}])"}});
    StartMissions();
    RunFrames(2);
    EXPECT_TRUE(IsShowing("Land (0/2)"));
    Land("Perch");
    EXPECT_TRUE(IsShowing("Land (1/2)"));
    EXPECT_GT(HeightOf(*Row("Long")), HeightOf(*Row("Short")) + 20);

    const auto nameOf = [this](std::string_view chain) {
        return Part(*Row(chain), "Name/Text").GetComponent<host::Text>();
    };
    // Short names no missionType and is shown as a main chain, with a yellow name and a star. Long
    // is a SubMission, with a white name and no star.
    const host::Color mainChainYellow{1, 0.92156863f, 0.015686275f, 1};
    EXPECT_EQ(nameOf("Short")->GetColor(), mainChainYellow);
    EXPECT_TRUE(Part(*Row("Short"), "Name/Star").IsActive());
    EXPECT_EQ(nameOf("Long")->GetColor(), host::kWhite);
    EXPECT_FALSE(Part(*Row("Long"), "Name/Star").IsActive());

    Land("Perch");
    // The rows of finished chains leave the list within these frames, and none may stay behind as
    // a child.
    RunFrames(2);
    EXPECT_EQ(manager->GetMissionList()->GetTransform().ChildCount(), 0);
}

TEST_F(MissionHudTest, RowsSpeakTheLanguageJustChosen) {
    // The texts are lists with one entry for each language, so Español takes the second: Supper
    // becomes Cena and Land becomes Pesca.
    WriteChains({{"Supper", R"(
missionChainName: [Supper, Cena, Bữa tối]
missionStepDatas:
  - {missionID: A, missionName: [Land, Pesca, Câu], conditionMissionCompletion: [{missionConditionEnum: FishAmount, fishingAmount: {amount: 2}}]})"}});
    StartMissions();
    Land("Perch");
    RunFrames(2);
    ASSERT_TRUE(IsShowing("Supper") && IsShowing("Land (1/2)"));
    // Only the language changes here. The rows must rewrite themselves without a new catch and
    // keep the count of 1/2.
    host::Localization::SetCurrentLanguage("Español");
    RunFrames(2);
    EXPECT_TRUE(IsShowing("Cena"));
    EXPECT_TRUE(IsShowing("Pesca (1/2)"));
    EXPECT_FALSE(IsShowing("Land (1/2)"));
}

TEST_F(MissionHudTest, RewardStripHasASlotForEachThingToHold) {
    WriteChains({{"Pays", R"(
missionStepDatas:
  - missionID: A
    conditionMissionCompletion: [{missionConditionEnum: FishAmount, fishingAmount: {amount: 2}}]
    reward:
      - {missionRewardEnum: Coin, coinReward: {amount: 100}}
      - {missionRewardEnum: Bait, baitReward: {baitData: tables/bait.yaml#Worm, amount: 2}}
      - {missionRewardEnum: Map})"}});
    StartMissions();
    RunFrames(2);
    // Three rewards make two slots: coins and bait have an amount to show, and Map adds no slot.
    EXPECT_EQ(Part(*Row("Pays"), "Rewards").GetComponent<MissionRewardUI>()->SlotCount(), 2u);
    EXPECT_TRUE(IsShowing("x100") && IsShowing("x2"));
}

TEST_F(MissionHudTest, RowOpensTheHintPanelWithTheStepInBlueOverItsHints) {
    WriteChains({{"Hinted", R"(
missionChainName: Market Day
missionStepDatas:
  - missionID: A
    missionName: "Sell {FISH_AMOUNT} fish"
    conditionMissionCompletion: [{missionConditionEnum: AmountFishSell, amountFishSell: {amountSell: 2}}]
    hintMission: [{des: "The market is on the square."}, {des: "Tap Sell."}]
    reward: [{missionRewardEnum: Coin, coinReward: {amount: 80}}])"}});
    StartMissions();
    RunFrames(2);
    Tap("MissionRow");
    RunSeconds(0.5);
    const auto hint = host::Scene::Find<MissionHint>();
    const auto text = Part(*hint, "Card/Hints").GetComponent<host::Text>();
    // The step stands first, with its placeholder filled and its progress behind it, as the row
    // has it. Each hint then gets "+ " in front and a line break after it, the last one too.
    EXPECT_EQ(
        text->GetText(),
        "<color=blue><align=center>Sell 2 fish (0/2)</align></color>\n+ The market is on the square.\n+ Tap Sell.\n");
    EXPECT_TRUE(IsShowing("Market Day") && IsShowing("x80"));

    Tap("Card/Close");
    RunSeconds(0.5);
    EXPECT_FALSE(IsShowing("x80") && IsShowing("Tap Sell."));
    // Closing switches the card off but keeps the MissionHint, so the reference found earlier
    // still serves.
    EXPECT_FALSE(Part(*hint, "Card").IsActive());
}

// The row has two marks, and one of them is active at a time. A talk that carries a reward begins
// with the tick instead of the plain mark, before the player has spoken to anyone.
TEST_F(MissionHudTest, TalkThatHoldsARewardShowsTheDoneMarkFromTheStart) {
    WriteChains({{"Talk", R"(
missionStepDatas:
  - missionID: A
    missionName: "See {NPC}"
    conditionMissionCompletion:
      - {missionConditionEnum: Talking, talkingMission: {npcTargetIdentifier: missions/targets.yaml#Harbourmaster}}
    reward: [{missionRewardEnum: Coin, coinReward: {amount: 5}}])"}});
    StartMissions();
    RunFrames(2);
    const MissionOptionUI& row = *Row("Talk");
    EXPECT_TRUE(Part(row, "Description/Mark").IsActive());
    EXPECT_FALSE(Part(row, "Description/Plain").IsActive());
    EXPECT_EQ(Part(row, "Description/Mark").GetComponent<host::Image>()->GetSprite()->Path(),
              "icons/inventory/tick.png");
    EXPECT_TRUE(IsShowing("See Marlo"));
}

}  // namespace
