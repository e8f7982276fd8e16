/*
 * Plays the fishing loop in a running scene, with key presses and simulated time, and checks what
 * it leaves in the saved data, the HUD, the camera and the missions. Begin starts the sandbox and
 * stocks the ponds; Cast, AwaitSplash, AwaitBite and Decide then carry one cast forward, Land
 * joins them into a whole catch, and Reach stops at a chosen Stage. ExpectFreedom is the common
 * check that a cast, however it ended, has let go of the player. Progress lives in the static
 * DataFishing, DataPlayer and DataMission, so what the scene should find at its start is set
 * before Begin.
 */
#include "game/ads/AdsManager.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryRod.h"
#include "game/data/FishData.h"
#include "game/data/FishingZone.h"
#include "game/fishing/Fish.h"
#include "game/fishing/FishingArea.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingGUI.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/missions/DataMission.h"
#include "game/missions/MissionStepData.h"
#include "game/player/Character.h"
#include "game/player/CharacterCamera.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/BuffView.h"
#include "game/screens/MainGUI.h"
#include "game/screens/TreasureChestView.h"
#include "host/content/Assets.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/scene/Application.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Slider.h"
#include "kivro/data/LDataBlockHelper.h"
#include "support/GameTest.h"

namespace {

using namespace Game;
using namespace host;
using State = Player::PlayerState;

// In the order of a cast, which Reach depends on when it compares stages. Sulking is the
// exception: it follows a lost fight, in place of Revealing and Pulling.
enum class Stage { Aiming, Swinging, Flying, Waiting, Reeling, Revealing, Pulling, Sulking };

// The player on the sandbox's lawn, with a pond ahead and another behind.
class FishingLoopTest : public GameTest {
protected:
    void Begin(const std::string& fish = "[tables/fish.yaml#Sardine]") {
        StartSandbox();
        At("/HUD/Greet").SetActive(false);  // It lies over the stop button.
        fishing = player->fishing;
        // Until the first Epic is caught, the player's rolls are held to the three lowest
        // rarities, and the Legendary Pike of later tests could not bite.
        DataFishing::hasCaughtFirstEpic() = true;
        Stock(fish);
        RunSeconds(0.5);
    }
    // The harbour's missions and its offers on the HUD, which the charm needs.
    Ref<AdsManager> BeginWithMissionsAndOffers() {
        Begin();
        const Ref<AdsManager> ads = Spawn(R"(
            components: {AdsManager: {suicase: Spawner, buffOptions: [/HUD/Buffs/RodBuff, /HUD/Buffs/CharmBuff]}}
            children: [{name: Spawner, active: false, components: {SuicaseSpawn: {suicasePrefab: templates/world/Suitcase.yaml}}}])")
                                        .GetComponent<AdsManager>();
        Spawn(R"(components: {MissionManager: {player: /Player, mainGUI: /HUD/Main,
            missionList_Prefab: templates/missions/list.yaml, missionObjectPrefab: templates/missions/person.yaml,
            localTargetMissionPrefab: templates/missions/reach-ring.yaml}})");
        // Lets the spawned managers start before a test lands anything.
        RunFrames(2);
        return ads;
    }
    // Fills the ponds anew with these fish.
    void Stock(const std::string& fish) {
        // The old pond goes first, or both would offer fish. Listeners that a test tied to it have
        // to be subscribed again after a restock.
        if (pond) pond->Destroy();
        // Each box is 44 deep and centred 25 away, so the water runs from 3 to 47 ahead and from
        // -47 to -3 behind, with a strip of lawn between for the angler.
        pond =
            Spawn(R"({layer: Water, tag: Water, components: {FishingArea: {fishingZone: {listFishs: )" + fish + R"(}},
            BoxCollider: {isTrigger: true, center: [0, 0, 25], size: [60, 1, 44]},
            BoxCollider 2: {isTrigger: true, center: [0, 0, -25], size: [60, 1, 44]}}})");
        RunFrames(2);
    }
    // An object that outlives the scene, to listen for what the missions hear.
    SceneObject& Ear() {
        SceneObject& ear = Spawn("{}");
        ear.KeepAcrossLoads();
        return ear;
    }
    // In the bag, and counted once.
    static void ExpectOneLanded(std::string_view species) {
        // Asserted, because the next line indexes the bag.
        ASSERT_EQ(DataFishing::fishCought().size(), 1u);
        EXPECT_EQ(DataFishing::fishCought()[0].fishName, species);
        EXPECT_EQ(DataFishing::fishCaughtCount(), 1);
        EXPECT_EQ(DataFishing::streak(), 1);
    }
    // As a kill leaves it: what was saved, and nothing else, at the next start.
    void KillAndStartAgain() {
        // Only Begin sets the fishing reference and the pond, so after this restart neither stands
        // for the new scene. Callers look at saved data and at listeners that outlive the load.
        Kivro::LDataBlockHelper::eventDelete().Raise();
        StartSandbox();
        RunSeconds(1);
    }
    static void UseBait(int count) {
        DataPlayer::baits()[Bait::Worm] = count;
        DataPlayer::currentBaitData() = Bait::Worm;
    }

    FishingGUI& Gui() const { return *player->playerGUI->fishingGUI(); }
    static Slider& Progress() { return *At("/HUD/Fishing/Fight/Gauge/Progress").GetComponent<Slider>(); }
    Vec3 BobberPosition() const { return fishing->Bobber().GetTransform().Position(); }

    // The two frames after the release let the game act on it before the test goes on.
    void Press(Key key, double seconds = 0.05) {
        Input::KeyDown(key);
        RunSeconds(seconds);
        Input::KeyUp(key);
        RunFrames(2);
    }
    void TakeRod() {
        player->SetPlayerState(State::Fishing);
        RunSeconds(0.3);
    }
    // The length of the hold decides the force of the cast, and with it the rating.
    void Cast(double holdSeconds = 0.8) {
        TakeRod();
        Press(Key::F, holdSeconds);
    }
    void AwaitSplash() {
        // The stop button is the sign that the bobber is down. A failed assertion in these helpers
        // leaves the helper alone, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return At("/HUD/Fishing/StopButton").IsActive(); }, 3));
    }
    void AwaitBite() {
        // The bite is due about 8 seconds after the splash, well within this limit.
        ASSERT_TRUE(RunUntil([this] { return Gui().IsReeling(); }, 15));
    }
    // Holds the progress at one end until the fight is decided.
    void Decide(bool isWon) {
        // The comma expression sets the slider to 1 or 0 each time the condition is tested, so the
        // game's own gain and drain cannot pull it back before the fight ends.
        ASSERT_TRUE(RunUntil([&] { return Progress().SetValue(isWon), !Gui().IsReeling(); }, 120));
    }
    void Land() {
        Cast();
        AwaitBite();
        Decide(true);
        // Winning the reel is not yet the end: the cast still has to bring the fish in, and the
        // frames after that let the result reach the player and the HUD.
        ASSERT_TRUE(RunUntil([this] { return !fishing->isFishing(); }));
        RunFrames(15);
    }

    void Reach(Stage stage) {
        TakeRod();
        Input::KeyDown(Key::F);
        RunSeconds(0.5);
        // Leaves with the key still down, as aiming lasts only while it is held. Reeling ends the
        // same way, so whoever follows must release it.
        if (stage == Stage::Aiming) return;
        Input::KeyUp(Key::F);
        // Counted from the release: at 0.2 seconds the rod is still swinging, at 0.7 the bobber is
        // in the air.
        RunSeconds(stage == Stage::Swinging ? 0.2 : 0.7);
        if (stage <= Stage::Flying) return;
        AwaitSplash();
        // Short of the bite, which comes about 8 seconds after the splash.
        RunSeconds(5);
        if (stage == Stage::Waiting) return;
        AwaitBite();
        if (stage == Stage::Reeling) return Input::KeyDown(Key::F), RunSeconds(0.5);
        Decide(stage != Stage::Sulking);
        // Counted from the end of the fight. By 2.4 seconds the reveal of a rare fish is over and
        // the pull is under way; at 0.5 the reveal, or the sulk after a loss, is still running.
        RunSeconds(stage == Stage::Pulling ? 2.4 : 0.5);
    }

    // Long enough for anything that was left running to show itself.
    void ExpectFreedom(State state) {
        // Reach may have left the key down, and a held key would start or prolong a cast.
        Input::KeyUp(Key::F);
        RunSeconds(12);
        EXPECT_EQ(player->state, state);
        EXPECT_TRUE(player->control->canMove && At("/HUD/Jump").IsActive());
        EXPECT_EQ(At("/HUD/Main").GetComponent<CanvasGroup>()->Alpha(), 1);
        for (const Transform* part : At("/HUD/Fishing").GetTransform().Children()) {
            // Of all the fishing HUD, the cast button alone may show, and only with the rod in
            // hand.
            EXPECT_EQ(part->GetObject().IsActive(), part->Name() == "CastButton" && state == State::Fishing)
                << part->Name();
        }
        EXPECT_FALSE(fishing->isFishing() || Scene::Find<Fish>() || At("/Player/Body/Tackle/Line").IsActive());

        CharacterCamera& camera = *player->characterCamera;
        EXPECT_EQ(camera.Camera->fieldOfView, 60);
        EXPECT_EQ(camera.TargetDistance, camera.DefaultDistance);
        // Default values alone would not show that the camera obeys again, so it is given a small
        // turn. The view therefore ends slightly rotated.
        const Quat before = camera.GetTransform().Rotation();
        camera.UpdateWithInput(1, 0, {1, 0, 0});
        EXPECT_GT(Angle(before, camera.GetTransform().Rotation()), 1) << "the camera is stuck";
    }

    Ref<FishingController> fishing;
    Ref<SceneObject> pond;
};

TEST_F(FishingLoopTest, ALandingSpendsBaitKeepsRecordsAndTellsTheMissions) {
    // One worm for three landings: the first event carries Worm and the other two Empty, so a
    // catch without bait is still announced.
    UseBait(1);
    DataMission::SetMissionChainDone("MissionChain_1_3");
    Begin();
    std::vector<Bait> baits;
    int landed = 0;
    Kivro::StaticBus<Mission_Event_Bait>::Subscribe(*pond,
                                                    [&](const Mission_Event_Bait& e) { baits.push_back(e.Bait); });
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(*pond, [&] { ++landed; });

    Land();
    ASSERT_EQ(player->state, State::HoldingFish);
    EXPECT_TRUE(IsShowing(fmt::format("You catch ' Sardine ' - {} kg", DataFishing::fishCought().at(0).weight)));
    EXPECT_TRUE(IsShowing("NEW !!!"));
    ExpectFreedom(State::HoldingFish);

    // Any sardine beats 0.01, which brings the message and a new record; none reaches 99, so that
    // record must stand.
    for (const float best : {0.01f, 99.0f}) {
        DataFishing::discoveredFish()["Sardine"] = best;
        Land();
        EXPECT_EQ(IsShowing("High score !!!"), best < 1);
        EXPECT_EQ(DataFishing::discoveredFish()["Sardine"], std::max(best, DataFishing::fishCought().back().weight));
    }
    EXPECT_THAT(baits, testing::ElementsAre(Bait::Worm, Bait::Empty, Bait::Empty));
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(DataFishing::streak(), 3);

    // The worm went with the first landing, so this cast has to warn that there is no bait.
    Cast();
    AwaitSplash();
    EXPECT_TRUE(At("/HUD/Fishing/NoBait").IsActive());
}

TEST_F(FishingLoopTest, TheReleaseIsRatedAndLureAndForceShortenTheWait) {
    Begin();
    fishing->curRodData()->lure = 20;
    const struct {
        double hold;
        const char* rating;
        // The rating climbs with the hold and falls back when the key is held too long. Of the
        // five only the perfect cast shortens timeFishing, from 8 to 7.5.
        float wait;
    } casts[] = {
        {0.2, "Meh !!!", 8}, {0.4, "Fine", 8}, {0.6, "Good !", 8}, {1, "Perfect !!!", 7.5f}, {1.9, "Meh !!!", 8}};
    for (const auto& cast : casts) {
        Cast(cast.hold);
        EXPECT_TRUE(IsShowing(cast.rating)) << cast.hold;
        AwaitSplash();
        EXPECT_FLOAT_EQ(fishing->timeFishing, cast.wait);
        const double splash = Time::Now();
        AwaitBite();
        // Measured from the splash to the bite, 8 seconds are expected for each of the casts, the
        // one with 7.5 included.
        EXPECT_NEAR(Time::Now() - splash, 8, 0.05);
    }
}

TEST_F(FishingLoopTest, ProgressGrowsByPowerUnderTheBarAndDrainsBesideIt) {
    // The huge resilience belongs to the fish alone; the player never touches the key during the
    // fight, so the bar is left to itself.
    Begin("[{fishName: Sloth, power: 50, resilience: 100000}]");
    Cast();
    AwaitBite();
    RunSeconds(0.2);
    // After 0.2 seconds with the fish still under the bar.
    EXPECT_NEAR(Progress().GetValue(), 0.31f, 0.002f);
    RunSeconds(1);
    const float progress = Progress().GetValue();
    RunSeconds(1);
    // The drain is compared over one second rather than from the start: 0.1 is lost whatever the
    // value was.
    EXPECT_NEAR(Progress().GetValue(), progress - 0.1f, 0.002f);

    DataFishing::streak() = 4;
    // Nobody reels, so at 0.1 a second the remaining progress is gone long before the 12 seconds
    // are over. The fight is lost, and that breaks the streak of 4.
    ExpectFreedom(State::Fishing);
    EXPECT_EQ(DataFishing::streak(), 0);
}

TEST_F(FishingLoopTest, ARollWithoutAFishEndsTheCastAndSpendsNoBait) {
    UseBait(2);
    // With no fish in the zone the roll comes back empty. The cast must end by itself with the rod
    // still in hand and both worms left.
    Begin("[]");
    Cast();
    AwaitSplash();
    ExpectFreedom(State::Fishing);
    EXPECT_EQ(DataPlayer::baits()[Bait::Worm], 2);
}

TEST_F(FishingLoopTest, AChestComesAfterItsTimerAndIsNoFish) {
    Begin();
    Land();
    // Long enough for the chest to come due, so the next bite is the chest. Losing that fight must
    // not use it up: the Land that follows brings it in.
    RunSeconds(180);
    Cast();
    AwaitBite();
    Decide(false);
    Land();
    EXPECT_TRUE(fishing->catchChest) << "a lost chest comes again";
    EXPECT_EQ(player->state, State::Default);
    EXPECT_TRUE(RunUntil([] { return bool(Scene::Find<TreasureChestView>()); }, 2));
    EXPECT_EQ(DataPlayer::treasuresOwed(), 1) << "owed until it is taken";
    // Still the one sardine from before the wait; the chest adds neither to the count nor to the
    // bag.
    EXPECT_EQ(DataFishing::fishCaughtCount(), 1);
    EXPECT_EQ(DataFishing::fishCought().size(), 1u);
    EXPECT_FALSE(Scene::FindByPath("/Chest"));
}

TEST_F(FishingLoopTest, TheSecondCatchForAHelpedStepOffersTheCharm) {
    WriteContent("steps.yaml", R"(
        Rare: {missionID: Rare, conditionMissionCompletion: [{missionConditionEnum: FishRarity, fishRarity: {fishRarity: Rare}}]})");
    Begin();
    const Ref<AdsManager> ads = Spawn(R"(
        components: {AdsManager: {suicase: Spawner, buffOptions: [/HUD/Buffs/RodBuff, /HUD/Buffs/CharmBuff]}}
        children: [{name: Spawner, active: false, components: {SuicaseSpawn: {suicasePrefab: templates/world/Suitcase.yaml}}}])")
                                    .GetComponent<AdsManager>();
    // The local keeps the step alive while the event passes a bare pointer to it. There is no
    // mission manager here, so the test announces the step itself.
    const auto step = Assets::Load<MissionStepData>("steps.yaml#Rare");
    Kivro::StaticBus<Event_Mission_Step_Change>::Post({step.get()});
    // A sardine does not meet the step, so the help is still running at the second landing, which
    // is the one that brings the offer.
    Land();
    EXPECT_FALSE(ads->charmbuff);
    Land();
    EXPECT_TRUE(ads->charmbuff);
    ASSERT_TRUE(RunUntil([] { return bool(Scene::Find<BuffView>()); }, 2));
    EXPECT_TRUE(At("/ViewContainer/BuffView/Panel/Body/Charm").IsActive());
}

// The lagoon's last step asks for a flounder. One that comes by luck as the step's second fish ends the chain, and with
// it the help: the charm is not offered for it, and nothing brings a flounder any more.
TEST_F(FishingLoopTest, ACatchThatFinishesTheHelpedStepEndsTheHelpAndOffersNoCharm) {
    WriteContent("tables/ScriptableObjectSingletons/Game.FactoryMission.yaml",
                 "missionChainConfigs: [missions/MissionChain_1_5.yaml]");
    // Saved progress is written before the scene starts, so that the mission manager finds the
    // last step already under way.
    DataMission::SetMissionChainDone("MissionChain_1_4");
    DataMission::SetMissionChainDoing("MissionChain_1_5",
                                      {.missionChainID = "MissionChain_1_5", .missionStepID = "Flounder"});
    const Ref<AdsManager> ads = BeginWithMissionsAndOffers();
    ASSERT_TRUE(fishing->forcedCatch.doingMission());

    Land();
    // The first catch was a sardine and left the step open. Now a flounder is the only fish there
    // is, and the second catch completes it.
    Stock("[tables/fish.yaml#Flounder]");
    Land();
    ASSERT_TRUE(DataMission::CheckIdsMissionChainDone("MissionChain_1_5"));
    EXPECT_FALSE(RunUntil([] { return bool(Scene::Find<BuffView>()); }, 3)) << "the charm is offered for a done step";
    EXPECT_FALSE(ads->charmbuff);
    EXPECT_FALSE(fishing->forcedCatch.doingMission());
    // Zero landings to wait for, together with no mission, means that no help is left running.
    EXPECT_EQ(fishing->forcedCatch.fishTime, 0);
}

// A helped step that ends with more of its chain to come takes the charm's offer off the HUD: it would only help a done
// step.
TEST_F(FishingLoopTest, TheCharmOnOfferGoesWhenTheStepThatItHelpsIsDone) {
    // The first step wants a flounder and the second any five fish. Only the first can be helped,
    // so moving on must end the help although the chain continues.
    WriteContent("missions/TwoSteps.yaml", R"(
        missionChainName: [Two, Dos, Hai]
        missionStepDatas:
          - missionID: Flounder
            missionName: [Land a flounder, Pesca una platija, Câu một con cá bơn]
            conditionMissionCompletion:
              - {missionConditionEnum: FishType, fishType: {fishData: tables/fish.yaml#Flounder}}
              - {missionConditionEnum: FishAmount, fishingAmount: {amount: 1}}
          - missionID: More
            missionName: ["Land {VALUE} fish", "Pesca {VALUE} peces", "Câu {VALUE} con cá"]
            conditionMissionCompletion:
              - {missionConditionEnum: FishAmount, fishingAmount: {amount: 5}}
        )");
    WriteContent("tables/ScriptableObjectSingletons/Game.FactoryMission.yaml",
                 "missionChainConfigs: [missions/TwoSteps.yaml]");
    DataMission::SetMissionChainDoing("TwoSteps", {.missionChainID = "TwoSteps", .missionStepID = "Flounder"});
    const Ref<AdsManager> ads = BeginWithMissionsAndOffers();
    ASSERT_TRUE(fishing->forcedCatch.doingMission());

    // Two sardines: neither meets the step, and the second raises the offer.
    Land();
    Land();
    ASSERT_TRUE(RunUntil([] { return bool(Scene::Find<BuffView>()); }, 3)) << "the second fish offers the charm";
    EXPECT_TRUE(ads->charmbuff);
    // Closing the view does not complete the step, so the help goes on until the flounder lands.
    At("/ViewContainer/BuffView/Panel/Close").GetComponent<Button>()->onClick.Raise();
    ASSERT_TRUE(RunUntil([] { return !Scene::Find<BuffView>(); }, 3)) << "the offer is turned down";

    Stock("[tables/fish.yaml#Flounder]");
    Land();
    ASSERT_EQ(DataMission::GetMissionProgressMissionDoing("TwoSteps")->missionStepID, "More");
    EXPECT_FALSE(ads->charmbuff);
    EXPECT_FALSE(fishing->forcedCatch.doingMission());
}

TEST_F(FishingLoopTest, AnUnknownSavedRodBecomesTheFirstAndALentRodIsNotKept) {
    DataPlayer::currentRodData() = "Lost Rod";
    Begin();
    const auto& rods = FactoryRod::fishingRodConfig();
    // The unknown name is replaced in the saved data too, not just in the hand.
    EXPECT_EQ(fishing->curRodData(), rods[0]);
    EXPECT_EQ(DataPlayer::currentRodData(), rods[0]->rodName);

    TakeRod();
    fishing->EquipNewRod(rods[1], true);
    // With false a rod is passed over without being recorded: after the whole list has gone
    // through, rodData and the saved name are both still rods[1].
    for (const auto& rod : rods) fishing->EquipNewRod(rod, false);
    EXPECT_EQ(fishing->rodData, rods[1]);
    EXPECT_EQ(DataPlayer::currentRodData(), rods[1]->rodName);
}

TEST_F(FishingLoopTest, ACastFollowsWhateverWasTurnedLastAndThenStaysPut) {
    Begin();
    Press(Key::S, 0.3);
    // Here the body is turned last, so the cast goes behind, to negative z, and the view comes
    // round after it.
    Teleport({}, 180);
    Cast();
    AwaitSplash();
    EXPECT_LT(BobberPosition().z, -8);
    EXPECT_LT(player->characterCamera->PlanarDirection.z, -0.95f) << "the camera has swung behind the angler";

    // Now the view is turned after the body, which still faces back; the same cast has to land
    // ahead.
    player->characterCamera->PlanarDirection = kForward;
    Kivro::StaticBus<Event_Control_Look>::Post({1, 0, 0});
    Cast();
    AwaitSplash();
    RunSeconds(0.3);
    const Vec3 afloat = BobberPosition();
    EXPECT_GT(afloat.z, 8);
    // Once afloat, the bobber must not follow the angler, who is moved and turned under the line.
    Teleport({1, 0, 0}, 90);
    EXPECT_THAT(BobberPosition(), IsNear(afloat));
}

TEST_F(FishingLoopTest, LosingTheGroundCallsOffTheAim) {
    Begin();
    Reach(Stage::Aiming);
    // Lifts the angler off the lawn while the key is still held.
    Teleport({0, 3, 0});
    RunSeconds(0.2);
    EXPECT_FALSE(fishing->isFishing());
    ExpectFreedom(State::Fishing);
}

TEST_F(FishingLoopTest, TheStopButtonPutsTheRodAway) {
    Begin("[tables/fish.yaml#KingGoldfish]");
    for (const Stage stage : {Stage::Waiting, Stage::Reeling}) {
        Reach(stage);
        // Two presses put the rod away altogether, which leaves the player in Default. A cast that
        // ends by itself leaves Fishing instead.
        Press(Key::Escape);
        Press(Key::Escape);
        ExpectFreedom(State::Default);
    }
}

// From the frame in which the reel is won, the fish is the player's, whatever puts the rod away before it is in the
// hands.
// The chest's screen comes up as the pull is cut short, not at the next start.
TEST_F(FishingLoopTest, AChestWhosePullIsCutShortIsOfferedAtOnce) {
    Begin();
    Land();
    RunSeconds(180);
    Cast();
    AwaitBite();
    Decide(true);
    ASSERT_TRUE(fishing->catchChest);
    // Enough for the chest to appear in the scene but not to arrive, which the next assertion
    // makes sure of.
    RunSeconds(0.3);
    ASSERT_TRUE(Scene::FindByPath("/Chest")) << "the pull has begun";
    // A swim volume around the angler, who stands at its middle, forces the change of state in
    // mid-pull.
    Spawn("{layer: Swim, components: {BoxCollider: {isTrigger: true, size: [90, 3.2, 90]}}}");
    RunFrames(3);
    EXPECT_EQ(player->state, State::Swimming);
    EXPECT_TRUE(RunUntil([] { return bool(Scene::Find<TreasureChestView>()); }, 2));
    EXPECT_EQ(DataPlayer::treasuresOwed(), 1) << "owed until it is taken";
    EXPECT_FALSE(Scene::FindByPath("/Chest"));
    // The sardine landed before the chest, and nothing more.
    EXPECT_EQ(DataFishing::fishCought().size(), 1u);
}

TEST_F(FishingLoopTest, AFishIsThePlayersFromTheMomentTheReelIsWon) {
    Begin("[tables/fish.yaml#KingGoldfish]");
    int heard = 0;
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(*pond, [&] { ++heard; });
    Cast();
    AwaitBite();
    Decide(true);
    // No frame runs between the win and this change, so the landing cannot have played out.
    player->SetPlayerState(State::Default);
    ExpectFreedom(State::Default);
    ExpectOneLanded("KingGoldfish");
    EXPECT_EQ(heard, 1);
}

// A kill leaves only what was saved; a fish that the reel had won is landed at the next start.
TEST_F(FishingLoopTest, AFishWonOnTheReelOutlivesAKill) {
    Begin("[tables/fish.yaml#KingGoldfish]");
    int heard = 0;
    // A listener on the pond would go with its scene. This one hears both scenes, so one event in
    // total proves that the landing was not announced twice.
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(Ear(), [&] { ++heard; });
    Cast();
    AwaitBite();
    Decide(true);
    KillAndStartAgain();
    ExpectOneLanded("KingGoldfish");
    EXPECT_EQ(heard, 1);
}

// Whoever hears of a catch whose landing a change of state cut short may change the state once more, as the end of a
// fishing battle hands the rod back: that change holds, and the rod works.
TEST_F(FishingLoopTest, AListenerToACutShortLandingMayHandTheRodBack) {
    Begin("[{fishName: Pike, rality: Legendary, weightMin: 1, model: templates/fish/Sardine.yaml}]");
    Reach(Stage::Pulling);
    Input::KeyUp(Key::F);
    bool isHandedBack = false;
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(*pond, [&] {
        // The exchange lets only the first event hand the rod back, so the listener cannot keep
        // changing the state.
        if (!std::exchange(isHandedBack, true)) player->mainGUI->SetHoldingRod();
    });
    // This call lands the fish, and the listener sets Fishing while it is still under way. The
    // inner change has to win over Default.
    player->SetPlayerState(State::Default);
    RunFrames(3);
    ASSERT_TRUE(isHandedBack);
    EXPECT_EQ(player->state, State::Fishing);
    EXPECT_TRUE(At("/HUD/Fishing/CastButton").IsActive() && At("/Player/Body/Tackle").IsActive());
    ExpectOneLanded("Pike");
}

class FishingStageTest : public FishingLoopTest, public testing::WithParamInterface<Stage> {
protected:
    void SetUp() override {
        FishingLoopTest::SetUp();
        // Legendary, because the rarer fish get a reveal, and without one there would be no
        // Revealing stage to stop at.
        Begin("[{fishName: Pike, rality: Legendary, weightMin: 1, model: templates/fish/Sardine.yaml}]");
        Reach(GetParam());
    }
    // Whether the reel had been won by the stage.
    static bool IsWon() { return GetParam() == Stage::Revealing || GetParam() == Stage::Pulling; }
};

// Nothing but the fish that the reel has won, which is kept.
TEST_P(FishingStageTest, FallingIntoTheWaterLeavesNothingBehind) {
    int heard = 0;
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(*pond, [&] { ++heard; });
    // The box covers both the lawn and the casting water, so the player starts to swim whatever
    // the stage.
    Spawn("{layer: Swim, components: {BoxCollider: {isTrigger: true, size: [90, 3.2, 90]}}}");
    RunFrames(3);
    ExpectFreedom(State::Swimming);
    if (IsWon()) {
        ExpectOneLanded("Pike");
        EXPECT_EQ(heard, 1);
    } else {
        EXPECT_TRUE(DataFishing::fishCought().empty());
    }
}

TEST_P(FishingStageTest, AKillLosesNoFishThatTheReelHasWonAndCountsNoneTwice) {
    // The restart is where a won fish is landed. At Pulling it is also partly brought in already,
    // and the count must still be one.
    KillAndStartAgain();
    if (IsWon()) {
        ExpectOneLanded("Pike");
    } else {
        EXPECT_TRUE(DataFishing::fishCought().empty());
    }
}

TEST_P(FishingStageTest, APauseLetsTheCastRunToItsEnd) {
    Application::SetPaused(true);
    RunFrames(5);
    // Released while paused: Aiming and Reeling enter with the key down, and the game must notice
    // the release once it resumes.
    Input::KeyUp(Key::F);
    Application::SetPaused(false);
    RunFrames(3);
    ASSERT_TRUE(RunUntil([this] { return !fishing->isFishing(); }, 120));
    if (IsWon()) {
        EXPECT_EQ(DataFishing::fishCought().size(), 1u);
    }
    // A fight that nobody steers may go either way, so the expected state is read from the bag.
    ExpectFreedom(DataFishing::fishCought().empty() ? State::Fishing : State::HoldingFish);
}

// From a pier, a straight flight between the view behind the angler and the one over a far cast passes just over
// their head, and through their hat on the way back. The camera swings round them instead, and lands behind them.
TEST_F(FishingLoopTest, CameraFliesToARevealAndBackWellClearOfTheAngler) {
    Begin("[{fishName: Pike, weightMin: 1, model: templates/fish/Sardine.yaml}]");
    // The zone's own entry is changed in place, as the controller rolls from it; Epic is enough
    // for a reveal.
    pond->GetComponent<FishingArea>()->fishingZone->listFishs()[0]->rality = FishRarity::Epic;
    // The pier's top is at 2.5, and the angler is set down just above it.
    Spawn("{components: {BoxCollider: {center: [0, 2, 0], size: [3, 1, 3]}}}");
    Teleport({0, 2.6f, 0});
    RunSeconds(1);
    const CharacterCamera& camera = *player->characterCamera;
    const Transform& head = At("/Player/Body/Head").GetTransform();
    const auto distance = [&] { return glm::distance(camera.GetTransform().Position(), head.Position()); };
    // The ordinary following distance, which the camera must return to in the end.
    const float following = distance();

    Cast(0.9);
    AwaitBite();
    Decide(true);
    float nearest = distance();
    // Sampled every frame, because a pass through the head would last only a moment.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        nearest = std::min(nearest, distance());
    }
    EXPECT_GE(nearest, camera.MinDistance);
    EXPECT_NEAR(distance(), following, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Every, FishingStageTest,
                         testing::Values(Stage::Aiming, Stage::Swinging, Stage::Flying, Stage::Waiting, Stage::Reeling,
                                         Stage::Revealing, Stage::Pulling, Stage::Sulking),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(FishingLoopTest, EveryRareFishIsRevealedFromAboveTheWater) {
    Begin("[{fishName: Pike, weightMin: 1, model: templates/fish/Sardine.yaml}]");
    for (const FishRarity rarity :
         {FishRarity::Epic, FishRarity::Legendary, FishRarity::Mythical, FishRarity::Exotic}) {
        // Changing the one fish in place saves restocking the pond for each rarity.
        pond->GetComponent<FishingArea>()->fishingZone->listFishs()[0]->rality = rarity;
        Reach(Stage::Revealing);
        // Together with the half second in Reach, this looks at the camera 0.95 seconds after the
        // win.
        RunSeconds(0.45);
        const Vec3 camera = player->characterCamera->GetTransform().Position();
        EXPECT_GT(camera.y, BobberPosition().y + 3);
        EXPECT_LT(glm::distance(camera, BobberPosition()), 10);
        // Also lets the catch run out, so that the next rarity starts from an idle player.
        ExpectFreedom(State::HoldingFish);
    }
}

}  // namespace
