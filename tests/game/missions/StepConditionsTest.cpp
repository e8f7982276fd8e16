/*
 * Puts steps with chosen conditions into a catalogue, acts as the player would, and checks what
 * counts, what the row says and when the step ends. StartStep adds a second step after the one
 * under test, so IsStepOver can see the end as a change of step ID while the chain still runs.
 * Actions reach the missions as bus events, as talks with the step's person or as the player's
 * position. Weather, hour, bait and discovered fish are game state that outlasts a single catch,
 * so a test sets them before the catch or sale they should affect.
 */
#include "game/battle/FishingBattleControl.h"
#include "game/battle/FishingBattleInitiationArea.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/missions/ItemCollectionMinigame.h"
#include "game/missions/MissionObject.h"
#include "game/missions/MissionTest.h"
#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/input/Input.h"

using namespace Game;

namespace {

class StepConditionsTest : public MissionTest {
protected:
    // One chain of one step with these conditions, and a second step that shows when the first is over.
    void StartStep(const std::string& conditions, const std::string& name = "Step") {
        // The conditions are pasted in as they stand, so each item must be indented deeply enough
        // to lie under conditionMissionCompletion. The name goes between double quotes and must
        // not contain any itself.
        WriteChains({{"Chain", "missionStepDatas:\n  - missionID: One\n    missionName: \"" + name +
                                   "\"\n    conditionMissionCompletion:\n" + conditions +
                                   "\n  - {missionID: Two, missionName: Next, conditionMissionCompletion: "
                                   "[{missionConditionEnum: FishAmount, fishingAmount: {amount: 9}}]}"}});
        StartMissions();
    }
    // Also false when the chain is done or has no step data, because CurrentStep is then empty.
    bool IsStepOver() const { return CurrentStep("Chain") == "Two"; }

public:
    // Public, like the Land functions below, because LandWith and the lambdas of the Qualifier
    // cases act on the fixture from outside.
    static void SetWeather(Weather weather) { host::Scene::Find<WeatherManager>()->ChangeWeather(weather); }
    void LandIn(Weather weather) {
        SetWeather(weather);
        Land("Perch");
    }
    void LandAtHour(float hour) {
        // Set right before the catch, so that the clock has little time to run on from the hour
        // under test.
        host::Scene::Find<TimeManager>()->timeOfDay = hour;
        Land("Perch");
    }
    using MissionTest::Land;

protected:
    // A dialogue of one sentence, which agrees.
    void WriteAgreeingDialog(const std::string& path, const std::string& sentence = "Well then") {
        // With the fmt escapes undone the file reads {say: Well then, call: [EndTalkAgree]}. The
        // sentence stands unquoted in a flow mapping, so a comma or closing brace in it would cut
        // it short.
        WriteContent(path, fmt::format("{{say: {}, call: [EndTalkAgree]}}", sentence));
    }
    // The mission person of the step, if there is one.
    static host::Ref<MissionObject> Person() { return host::Scene::Find<MissionObject>(); }
    // Uses the person and passes the dialogue's sentences, as the player's prompt and keys do.
    void TalkTo(MissionObject& person, std::string_view firstSentence = "Well then") {
        person.InteractFunction({});
        // Keys pressed before the dialogue is up would pass no sentence, so the first one is
        // awaited for up to three seconds.
        EXPECT_TRUE(RunUntil([&] { return IsShowing(firstSentence); }, 3)) << firstSentence;
        // The limit of ten keeps a dialogue that does not end from hanging the test. Each press is
        // released again, so that the next one counts as a new press.
        for (int press = 0; press < 10 && ConversationManager::instance()->IsPlaying(); ++press) {
            host::Input::KeyDown(host::Key::Space);
            RunFrames();
            host::Input::KeyUp(host::Key::Space);
            RunSeconds(0.2);
        }
        // Gives whatever follows the dialogue time to happen before the caller checks the step.
        RunSeconds(1);
    }
};

TEST_F(StepConditionsTest, CounterWithASpeciesCountsOnlyThatSpecies) {
    StartStep(R"(
      - {missionConditionEnum: FishType, fishType: {fishData: tables/fish.yaml#Perch}}
      - {missionConditionEnum: FishAmount, fishingAmount: {amount: 3}})",
              "Land {VALUE} {FISH}");
    // {VALUE} is filled from the amount of the counter and {FISH} from the fish of the other
    // condition, so the two conditions share one line of text.
    EXPECT_EQ(RowLine("Chain"), "Land 3 Perch (0/3)");
    std::vector<std::string> lines;
    // A sardine comes before the first perch and after the last, so a wrong count would show at
    // zero as well as in mid-count.
    for (const char* species : {"Sardine", "Perch", "Perch", "Sardine"}) {
        Land(species);
        lines.push_back(RowLine("Chain"));
    }
    EXPECT_THAT(lines, testing::ElementsAre("Land 3 Perch (0/3)", "Land 3 Perch (1/3)", "Land 3 Perch (2/3)",
                                            "Land 3 Perch (2/3)"));
    Land("Perch");
    // The third perch ends the step, so the end is read from the step ID rather than from a row at
    // 3/3.
    EXPECT_TRUE(IsStepOver());
}

// A condition that holds or not beside a counter of five fish, and a catch that it lets count and one that it does not.
struct Qualifier {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    std::string name;
    // A YAML flow mapping without its leading dash, which the test adds.
    std::string condition;
    std::function<void(StepConditionsTest&)> counted;
    std::function<void(StepConditionsTest&)> notCounted;
};

class QualifierTest : public StepConditionsTest, public testing::WithParamInterface<Qualifier> {};

TEST_P(QualifierTest, CountsOnlyTheCatchesThatItLets) {
    StartStep("      - " + GetParam().condition +
              "\n      - {missionConditionEnum: FishAmount, fishingAmount: {amount: 5}}");
    // The miss before the hit shows that nothing counts by default, and the one after it that a
    // fulfilled condition does not stay so for later catches. One of three catches counts, and the
    // target of five keeps the step running so that its row can still be read.
    GetParam().notCounted(*this);
    GetParam().counted(*this);
    GetParam().notCounted(*this);
    EXPECT_EQ(RowLine("Chain"), "Step (1/5)");
}

void LandWith(StepConditionsTest& test, Bait bait) {
    // The bait has an event of its own, which must come before the catch that is to be judged by
    // it.
    Kivro::StaticBus<Mission_Event_Bait>::Post({bait});
    test.Land("Perch");
}

// The AnyBait case names Worm, yet a catch with Shrimp counts and only Empty is turned down. In
// the Rarity and Zone cases the fish itself decides, so changing the rarity or zone of Perch,
// Flounder or Sardine in the tables can break them. Night is tried at 22, which counts, and at
// 17.9, which does not.
INSTANTIATE_TEST_SUITE_P(
    Kinds, QualifierTest,
    testing::Values(
        Qualifier{"AnyBait", "{missionConditionEnum: UseBait, usebait: {baitType: Worm}}",
                  [](auto& test) { LandWith(test, Bait::Shrimp); }, [](auto& test) { LandWith(test, Bait::Empty); }},
        Qualifier{"Rarity", "{missionConditionEnum: FishRarity, fishRarity: {fishRarity: Common}}",
                  [](auto& test) { test.Land("Perch"); }, [](auto& test) { test.Land("Flounder"); }},
        Qualifier{
            "Zone",
            "{missionConditionEnum: FishingZone, fishingZoneCondition: {fishingZone: [tables/zones.yaml#Lagoon]}}",
            [](auto& test) { test.Land("Flounder"); }, [](auto& test) { test.Land("Sardine"); }},
        Qualifier{"Night", "{missionConditionEnum: DayAndNight, dayAndNightCondition: {dayAndNightTypeEnum: Night}}",
                  [](auto& test) { test.LandAtHour(22); }, [](auto& test) { test.LandAtHour(17.9f); }},
        Qualifier{"Rain", "{missionConditionEnum: Weather, weatherType: {weather: Rain}}",
                  [](auto& test) { test.LandIn(Weather::Rain); }, [](auto& test) { test.LandIn(Weather::Clear); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(StepConditionsTest, CensusCountsDiscoveredSpeciesOfItsZones) {
    // Four and Other hold four different species each, so eight together, and Dry has no fish list
    // at all.
    WriteContent("pond.yaml", R"(
        Four: {listFishs: [tables/fish.yaml#Perch, tables/fish.yaml#Sardine, tables/fish.yaml#Goby, tables/fish.yaml#Carp]}
        Other: {listFishs: [tables/fish.yaml#Koi, tables/fish.yaml#Herring, tables/fish.yaml#Tuna, tables/fish.yaml#Salmon]}
        Dry: {})");
    // The second step is there only to be seen: when CurrentStep gives Two, the census is over.
    const auto census = [](int number, const std::string& zones) {
        return fmt::format(
            "missionStepDatas:\n  - {{missionID: One, missionName: Find, conditionMissionCompletion: "
            "[{{missionConditionEnum: FishTypeNumberAtZone, fishTypeNumber: {{numberType: {}, fishingZonesCheck: "
            "{}}}}}]}}\n"
            "  - {{missionID: Two, conditionMissionCompletion: [{{missionConditionEnum: FishAmount}}]}}",
            number, zones);
    };
    // The number asked for is capped at what the zones hold, so 10 becomes 8, and -1 asks for all
    // of them, again 8. A census of none is met at once, be it by a number of 0 or because Dry
    // caps 2 to 0.
    WriteChains({{"Ten", census(10, "[pond.yaml#Four, pond.yaml#Other]")},
                 {"All", census(-1, "[pond.yaml#Four, pond.yaml#Other]")},
                 {"None", census(0, "[pond.yaml#Four]")},
                 {"Three", census(3, "[pond.yaml#Four]")},
                 {"Nothing", census(2, "[pond.yaml#Dry]")}});
    // Perch belongs to Four and Koi to Other. That makes 2 of 8 for both zones together, but 1 of
    // 3 for Three, which looks at Four alone.
    DataFishing::discoveredFish() = {{"Perch", 1}, {"Koi", 1}};
    StartMissions();
    EXPECT_EQ(RowLine("Ten"), "Find (2/8)");
    EXPECT_EQ(RowLine("All"), "Find (2/8)");
    EXPECT_EQ(CurrentStep("None"), "Two");
    EXPECT_EQ(CurrentStep("Nothing"), "Two");
    EXPECT_EQ(RowLine("Three"), "Find (1/3)");

    // Land only posts the catch and runs frames, so the discoveries are entered by hand first.
    // Four then has Perch, Sardine and Goby, which fulfils Three, and Koi makes it 4 of 8 for Ten.
    DataFishing::discoveredFish()["Sardine"] = 1;
    DataFishing::discoveredFish()["Goby"] = 1;
    Land("Goby");
    EXPECT_EQ(CurrentStep("Three"), "Two");
    EXPECT_EQ(RowLine("Ten"), "Find (4/8)");
}

TEST_F(StepConditionsTest, SecondCatchOfAFrameTestsTheStepThatTheCensusBegan) {
    WriteContent("pond.yaml", "Four: {listFishs: [tables/fish.yaml#Perch, tables/fish.yaml#Sardine]}");
    // The step after the census holds as soon as it starts, but nothing of its own ever tests it.
    WriteChains({{"Chain", R"(
missionStepDatas:
  - {missionID: One, conditionMissionCompletion: [{missionConditionEnum: FishTypeNumberAtZone, fishTypeNumber: {numberType: 1, fishingZonesCheck: [pond.yaml#Four]}}]}
  - {missionID: Two, conditionMissionCompletion: [{missionConditionEnum: StartMission, startMissionChain: {missionActiveType: ActiveLocalZone}}]}
  - {missionID: Three, conditionMissionCompletion: [{missionConditionEnum: FishAmount, fishingAmount: {amount: 9}}]})"}});
    StartMissions();
    DataFishing::discoveredFish()["Perch"] = 1;
    // Posted twice before any frame runs. The first catch fulfils the census with 1 of 1 and
    // begins Two; the second tests Two, whose condition already holds, and so begins Three, which
    // waits for nine fish.
    Kivro::StaticBus<Mission_Event_FishingInfor>::Post({Fish("Perch")});
    Kivro::StaticBus<Mission_Event_FishingInfor>::Post({Fish("Perch")});
    RunFrames();
    EXPECT_EQ(CurrentStep("Chain"), "Three");
}

TEST_F(StepConditionsTest, SalesCountInAnyWeatherButEndTheStepOnlyInItsOwn) {
    StartStep(R"(
      - {missionConditionEnum: Weather, weatherType: {weather: Rain}}
      - {missionConditionEnum: CoinAmountFishSell, coinAmountFishSell: {amount: 100}})",
              "Earn {VALUE}");
    SetWeather(Weather::Clear);
    Sell(60, 1);
    Sell(50, 1);
    // Sales add up although it does not rain: 60 + 50 = 110. The row shows the sum uncapped, and
    // passing the target does not end the step while the weather condition fails.
    EXPECT_EQ(RowLine("Chain"), "Earn 100 (110/100)");
    SetWeather(Weather::Rain);
    // The sum is already past 100, so a single coin is enough to have the step tested in the rain.
    Sell(1, 1);
    EXPECT_TRUE(IsStepOver());
}

TEST_F(StepConditionsTest, CommonRarityHoldsBeforeTheFirstCatch) {
    StartStep(R"(
      - {missionConditionEnum: FishRarity, fishRarity: {fishRarity: Common}}
      - {missionConditionEnum: AmountFishSell, amountFishSell: {amountSell: 2}})");
    // No catch has been posted, so the rarity condition has no fish to go by and must still hold.
    // Three fish sold in one go pass the target of two.
    Sell(10, 3);
    EXPECT_EQ(CountLogged(host::LogLevel::Info, "amount fish sell 3"), 1);
    EXPECT_TRUE(IsStepOver());
}

TEST_F(StepConditionsTest, BoughtRodEndsTheStepAtOnce) {
    StartStep("      - {missionConditionEnum: BuyRodItem, buyItem: {dataRodNeedBuy: tables/rods.yaml#MagmaRod}}");
    // The event carries the rod's name as text, and another rod's name must leave the step alone.
    Kivro::StaticBus<Mission_Event_BuyItem>::Post({"Bamboo Rod", 1});
    EXPECT_FALSE(IsStepOver());
    Kivro::StaticBus<Mission_Event_BuyItem>::Post({"Magma Rod", 1});
    // No frame runs between the post and this check, so the step has to end within the post
    // itself.
    EXPECT_TRUE(IsStepOver());
}

TEST_F(StepConditionsTest, ChainTakenAtAPlaceHasNobodyToOfferIt) {
    StartStep("      - {missionConditionEnum: StartMission, startMissionChain: {missionActiveType: ActiveLocalZone}}");
    // A person who came only after some frames would be missed without this wait.
    RunSeconds(1);
    EXPECT_FALSE(host::Scene::Find<MissionObject>());
    EXPECT_FALSE(IsStepOver());
}

TEST_F(StepConditionsTest, PlaceIsReachedWhenThePlayerStandsInItsRingWhateverTheHeight) {
    StartStep(R"(
      - missionConditionEnum: ReachLocation
        reachLocation: {localTargetIdentifier: missions/targets.yaml#PierEnd, radiusZone: 4})",
              "Walk to {LOCAL}");
    EXPECT_EQ(RowLine("Chain"), "Walk to the pier's end");
    const host::Vec3 place = At("/GullHarbour/Markers/PierEnd").GetTransform().Position();
    // The ring's radius is 4, so 4.5 to the side is outside and 3.5 is inside; the second spot is
    // also raised by 0.2.
    Teleport(place + host::Vec3(4.5f, 0, 0));
    RunSeconds(0.5);
    EXPECT_FALSE(IsStepOver());
    Teleport(place + host::Vec3(3.5f, 0.2f, 0));
    EXPECT_TRUE(RunUntil([this] { return IsStepOver(); }, 1));
}

TEST_F(StepConditionsTest, MinigameCountsItsPickupsAndEndsTheStepAtTheLast) {
    StartStep(R"(
      - missionConditionEnum: CollectMinigame
        minigameCollection: {missionActiveType: ActiveLocalZone, minigame: templates/missions/lens-shards.yaml})",
              "Find the shards");
    const auto items = host::Scene::FindAll<ItemCollectionMinigame>();
    // An assertion, because the lines below index into the list. The minigame needs nobody to
    // start it here, so its pickups exist as soon as the step runs.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(RowLine("Chain"), "Find the shards(0/5)");
    items[0]->InteractFunction({});
    items[1]->InteractFunction({});
    // The text has no placeholder for the count, which is simply appended to it without a space.
    EXPECT_EQ(RowLine("Chain"), "Find the shards(2/5)");
    for (size_t i = 2; i < items.size(); ++i) items[i]->InteractFunction({});
    EXPECT_TRUE(IsStepOver());
    RunFrames(2);
    // A collected item is switched off, and a plain search would skip it. Including inactive
    // objects proves that the items are gone and not just hidden.
    EXPECT_TRUE(host::Scene::FindAll<ItemCollectionMinigame>(host::Include::Inactive).empty());
}

TEST_F(StepConditionsTest, TalkWithARewardOffersItAtThePersonAndMarksTheRowDone) {
    WriteChains({{"Talk", R"(
missionChainName: Errand
missionStepDatas:
  - missionID: Claim
    missionName: "See {NPC}"
    conditionMissionCompletion:
      - {missionConditionEnum: Talking, talkingMission: {npcTargetIdentifier: missions/targets.yaml#Harbourmaster}}
    reward: [{missionRewardEnum: Coin, coinReward: {amount: 5}}])"}});
    StartMissions();
    const auto person = host::Scene::Find<MissionObject>();
    ASSERT_TRUE(person);
    // The title ends with missionChainName, not with the name of the step or of the chain's file.
    EXPECT_EQ(person->GetTitleInteract(), "Claim Reward Errand");
    EXPECT_EQ(person->missionNPCType(), MissionNPCType::IdleReward);
    const MissionDataUpdate& texts = Runner("Talk")->GetMissionDataUpdate();
    EXPECT_EQ(texts.DescriptionMission, "See Marlo");
    // Nobody has talked to the person yet, but with only a talk and a reward left the row is
    // already ticked.
    EXPECT_TRUE(texts.UseToggle && texts.StatusToggle);
}

TEST_F(StepConditionsTest, AgreeingWithThePersonHandsTheRewardOver) {
    // Written before the step starts, because the chain file refers to the dialogue by its path.
    WriteAgreeingDialog("dialogs/Claim.yaml");
    StartStep(R"(
      - {missionConditionEnum: Talking, talkingMission: {npcTargetIdentifier: missions/targets.yaml#Harbourmaster, dialog: dialogs/Claim.yaml}})");
    ASSERT_TRUE(Person());
    EXPECT_FALSE(IsStepOver());
    TalkTo(*Person());
    EXPECT_TRUE(IsStepOver());
    // The person is cleared away with the step, which the test gives two frames to take effect.
    RunFrames(2);
    EXPECT_FALSE(Person());
}

TEST_F(StepConditionsTest, LostBattleIsOfferedAgainAndOnlyAWinEndsTheStep) {
    WriteAgreeingDialog("dialogs/Challenge.yaml", "Fancy a contest");
    WriteAgreeingDialog("dialogs/Rematch.yaml", "Once more");
    StartStep(R"(
      - missionConditionEnum: FishingBattle
        fishingBattle:
          npcTargetIdentifier: missions/targets.yaml#Harbourmaster
          npcDialogStart: dialogs/Challenge.yaml
          npcDialogStartAgain: dialogs/Rematch.yaml
          battleObject: templates/battle/Battle.yaml)",
              "Beat {NAME}");
    EXPECT_EQ(RowLine("Chain"), "Beat Marlo");
    // The battle must not be in the scene before the player has agreed to it.
    EXPECT_FALSE(host::Scene::Find<FishingBattleControl>());

    // The offer is the first sentence expected, which tells the first challenge from the rematch.
    // After agreeing, the person leaves, and the player is put 1.5 to the right of the start
    // area's centre so that Start can be tapped. The returned reference lets the caller see when
    // the battle is gone.
    const auto startBattle = [this](std::string_view offer) {
        TalkTo(*Person(), offer);
        RunFrames(2);
        EXPECT_FALSE(Person());
        const auto referee = host::Scene::Find<FishingBattleControl>();
        Teleport(referee->startArea().GetTransform().Position() + host::kRight * 1.5f, -90);
        RunSeconds(0.5);
        Tap("Start");
        return referee;
    };
    startBattle("Fancy a contest");
    // Going nine units away loses the battle. The person must then be back with the step still
    // open, or the second startBattle would have nobody to talk to.
    Teleport(PlayerPosition() + host::kRight * 9.0f);
    RunFrames(2);
    ASSERT_TRUE(Person());
    EXPECT_FALSE(IsStepOver());

    const auto referee = startBattle("Once more");
    // Seven catches in a row are enough to win; the verdict comes later, so the end is awaited for
    // up to six seconds.
    for (int fish = 0; fish < 7; ++fish) Kivro::StaticBus<Mission_Event_FishingInfor>::Post({Fish("Perch")});
    EXPECT_TRUE(RunUntil([this] { return IsStepOver(); }, 6));
    RunFrames(2);
    // The reference becomes false once its object is destroyed, which shows that the battle goes
    // with the step.
    EXPECT_FALSE(referee);
}

TEST_F(StepConditionsTest, PersonWhoStartedTheMinigameStaysAndStartsNoSecond) {
    WriteAgreeingDialog("dialogs/Shards.yaml");
    StartStep(R"(
      - missionConditionEnum: CollectMinigame
        minigameCollection:
          npcTargetIdentifier: missions/targets.yaml#Harbourmaster
          npcDialog: dialogs/Shards.yaml
          minigame: templates/missions/lens-shards.yaml)",
              "Find the shards for {NAME}");
    EXPECT_EQ(RowLine("Chain"), "Find the shards for Marlo");
    // Here the minigame waits for the talk, and until then the row has no count either.
    EXPECT_TRUE(host::Scene::FindAll<ItemCollectionMinigame>().empty());

    TalkTo(*Person());
    EXPECT_EQ(host::Scene::FindAll<ItemCollectionMinigame>().size(), 5u);
    EXPECT_EQ(RowLine("Chain"), "Find the shards for Marlo(0/5)");
    ASSERT_TRUE(Person());
    // With the minigame under way the person's title is plain Talk, and using them again must not
    // start another.
    EXPECT_EQ(Person()->GetTitleInteract(), "Talk");
    TalkTo(*Person());
    // Inactive objects are included so that a second set would be noticed even if it were hidden.
    EXPECT_EQ(host::Scene::FindAll<ItemCollectionMinigame>(host::Include::Inactive).size(), 5u);
}

}  // namespace
