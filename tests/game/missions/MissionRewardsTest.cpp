/*
 * Checks that each kind of mission reward is paid once and is saved at the moment it is earned.
 * StartPaying sets up a step that the first fish completes, and Land then triggers the payment.
 * Several tests do this inside EXPECT_EXIT, which runs the block in a child process and kills it
 * there, so what the parent reads afterwards must have come through storage. The gate tests let
 * the scene play on and watch the barrier, the banner, the toast and the controls.
 */
#include <csignal>

#include "game/boats/BoatManager.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataRod.h"
#include "game/data/FactoryRod.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/MissionTest.h"
#include "game/missions/ZoneLockMap.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/ProgressionManager.h"
#include "game/screens/TreasureChestView.h"
#include "host/content/Localization.h"
#include "host/physics/Collider.h"
#include "host/storage/Preferences.h"
#include "host/ui/Joystick.h"

using namespace Game;

namespace {

class MissionRewardsTest : public MissionTest {
protected:
    // A step that pays these rewards at the first fish.
    void StartPaying(const std::string& rewards) {
        // The rewards are a YAML list pasted into step One. Step Two wants nine fish, so the chain
        // is still running after the payment and its saved step can be read.
        WriteChains({{"Paying",
                      "missionStepDatas:\n  - {missionID: One, conditionMissionCompletion: "
                      "[{missionConditionEnum: FishAmount, fishingAmount: {amount: 1}}], reward: " +
                          rewards +
                          "}\n  - {missionID: Two, conditionMissionCompletion: "
                          "[{missionConditionEnum: FishAmount, fishingAmount: {amount: 9}}]}"}});
        StartMissions();
    }

    static std::shared_ptr<FishingRodData> Rod(const std::string& name) {
        return host::Assets::Load<FishingRodData>("tables/rods.yaml#" + name);
    }
    static ZoneLockMap& Gate() { return *At("/CoralKey/Barrier").GetComponent<ZoneLockMap>(); }
    static bool IsBarrierUp() { return At("/CoralKey/Barrier").GetComponent<host::Collider>()->IsEnabled(); }
    static bool IsChestShown() { return bool(host::Scene::Find<TreasureChestView>()); }
};

// SIGKILL cannot be caught, so no destructor or exit handler gets to save anything. Whatever
// survives was written during Land.
TEST_F(MissionRewardsTest, CoinsAndBaitArePaidInOrderAndKeptThroughACrash) {
    EXPECT_EXIT(
        {
            StartPaying(
                "[{missionRewardEnum: Coin, coinReward: {amount: 50}}, "
                "{missionRewardEnum: Bait, baitReward: {baitData: tables/bait.yaml#Worm, amount: 3}}]");
            Land("Perch");
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DataPlayer::cash(), 50);
    EXPECT_EQ(DataPlayer::baits()[Bait::Worm], 3);
    // The step was saved along with the rewards. Had it stayed at One, the next start would pay
    // them again.
    EXPECT_EQ(DataMission::GetMissionProgressMissionDoing("Paying")->missionStepID, "Two");
}

// The step has moved on, and been saved, while the chest's screen is up: a kill then must not cost the chest, and the
// chest offered again is paid once.
TEST_F(MissionRewardsTest, TreasureOnItsScreenAtAKillIsOfferedAgainAndPaidOnce) {
    // The kill comes only once the chest is on the screen. If it does not appear within two
    // seconds, the block ends normally and EXPECT_EXIT fails.
    EXPECT_EXIT(
        {
            StartPaying("[{missionRewardEnum: Treasure}]");
            Land("Perch");
            if (RunUntil(IsChestShown, 2)) std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(DataMission::GetMissionProgressMissionDoing("Paying")->missionStepID, "Two");
    EXPECT_EQ(DataPlayer::treasuresOwed(), 1);

    // The saved chain already stands at step Two, so this start earns no new chest. The one that
    // appears is the chest still owed.
    StartPaying("[{missionRewardEnum: Treasure}]");
    ASSERT_TRUE(RunUntil(IsChestShown, 2)) << "offered again at the start";
    // The screen needs time to come in before Open can be tapped, and the opening needs its own
    // time before Take.
    RunSeconds(0.6);
    Tap("Body/Open");
    RunSeconds(1.5);
    // Read just before taking. The chest may hold coins or bait, so a change in either one counts
    // as paid.
    const int cash = DataPlayer::cash();
    const std::map<Bait, int> baits = DataPlayer::baits();
    Tap("Reward/Take");
    EXPECT_TRUE(DataPlayer::cash() > cash || DataPlayer::baits() != baits);
    EXPECT_EQ(DataPlayer::treasuresOwed(), 0);
    EXPECT_EQ(DataPlayer::treasuresTaken(), 1);
    ASSERT_TRUE(RunUntil([] { return !IsChestShown(); }, 2));
    EXPECT_FALSE(RunUntil(IsChestShown, 3)) << "and only once";

    StartPaying("[{missionRewardEnum: Treasure}]");
    EXPECT_FALSE(RunUntil(IsChestShown, 3)) << "nor at the next start";
}

TEST_F(MissionRewardsTest, RodIsGivenFreeAndNotEquipped) {
    EXPECT_EXIT(
        {
            StartPaying("[{missionRewardEnum: Rod, rodReward: {rodData: tables/rods.yaml#MagmaRod}}]");
            Land("Perch");
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    // The child was killed right after the catch, so the unlocked rod was already saved. The purse
    // is empty, and the rod in hand is still another one.
    EXPECT_TRUE(Rod("MagmaRod")->data().isUnlocked());
    EXPECT_EQ(DataPlayer::cash(), 0);
    EXPECT_NE(DataPlayer::currentRodData(), Rod("MagmaRod")->rodName);
}

TEST_F(MissionRewardsTest, RodFeatureIsRememberedAsSoonAsItIsGranted) {
    StartPaying("[{missionRewardEnum: UnlockRodFunction, rodFeatureReward: {rodData: tables/rods.yaml#DriftwoodRod}}]");
    EXPECT_FALSE(host::Preferences::Has(ProgressionManager::kRodFunctionKey));
    Land("Perch");
    // Checked with no frame in between: the key must be there when Land returns.
    EXPECT_TRUE(host::Preferences::Has(ProgressionManager::kRodFunctionKey));
}

TEST_F(MissionRewardsTest, TicketOpensItsGateOnceWithTheCameraAndTheBanner) {
    StartPaying("[{missionRewardEnum: Ticket, ticketReward: {ticketData: missions/tickets.yaml#CoralKeyTicket}}]");
    // While the gate is locked, the manager hands it out as the one that a ticket can open.
    EXPECT_EQ(MissionTargetObjectManager::instance()->ZoneLock().Get(), &Gate());
    EXPECT_TRUE(IsBarrierUp());

    Land("Perch");
    // The key and the start of the scene come at once, while the barrier falls only in the frames
    // that follow.
    EXPECT_TRUE(host::Preferences::Has("CoralKeyTicket"));
    EXPECT_TRUE(Gate().IsPlayingUnlock());
    RunFrames(2);
    EXPECT_FALSE(IsBarrierUp());
    EXPECT_FALSE(IsOnScreen("Joystick"));
    EXPECT_TRUE(RunUntil([] { return IsShowing("Coral Key Unlocked"); }, 3));

    // A second request in the middle of the scene must not start another. The scene still ends
    // with its toast, and three seconds later the banner is gone and has not come back.
    Gate().UnlockMapTest();
    EXPECT_TRUE(RunUntil([] { return IsShowing("Hohoho Coral Key unlocked!"); }, 6));
    EXPECT_TRUE(CanTap("Joystick"));
    EXPECT_FALSE(Gate().IsPlayingUnlock());
    RunSeconds(3);
    EXPECT_FALSE(IsShowing("Coral Key Unlocked"));
}

// The ticket comes at the buoy, to a player at the helm: the scene takes the boat pad away, and gives it back without
// the joystick or the jump button behind it.
TEST_F(MissionRewardsTest, GateSceneGivesTheHelmBackWithoutTheWalkingControls) {
    StartPaying("[{missionRewardEnum: Ticket, ticketReward: {ticketData: missions/tickets.yaml#CoralKeyTicket}}]");
    // The helm is set by hand, with both the player's state and the boat's controls, since no boat
    // is boarded here.
    player->SetPlayerState(Player::PlayerState::BoatDriving);
    host::Scene::Find<BoatManager>()->TurnUIControlBoat(true);
    RunFrames(2);
    // Without this check, the later ones for missing controls would also pass if the pad had never
    // been shown.
    ASSERT_TRUE(CanTap("BoatPad/Controls/Forward"));

    Land("Perch");
    RunFrames(2);
    for (const char* control : {"Joystick", "Jump", "Forward", "Left"}) EXPECT_FALSE(IsOnScreen(control)) << control;
    // Nine seconds cover the whole scene, from the catch to the toast at its end.
    EXPECT_TRUE(RunUntil([] { return IsShowing("Hohoho Coral Key unlocked!"); }, 9));
    for (const char* control : {"Forward", "Back", "Left", "Right"}) EXPECT_TRUE(CanTap(control)) << control;
    EXPECT_FALSE(IsOnScreen("Joystick"));
    EXPECT_FALSE(IsOnScreen("Jump"));
}

TEST_F(MissionRewardsTest, OpenGateStaysOpenWithoutItsScene) {
    // The key alone opens the gate, whatever its value, and it must be there before the missions
    // start. The barrier is then down from the beginning, and the manager has no gate left to
    // offer.
    host::Preferences::SetInt("CoralKeyTicket", 0);
    StartMissions();
    EXPECT_FALSE(IsBarrierUp());
    EXPECT_FALSE(MissionTargetObjectManager::instance()->ZoneLock());
    EXPECT_TRUE(Gate().CheckMapUnlocked());
}

// What the opening gate says in a language, with the island's own name in it.
struct GateWords {
    // Becomes the end of the test's name, where GoogleTest takes only ASCII letters, digits and
    // underscores. The language's own name, such as Español, could not stand there.
    const char* name;
    const char* language;
    const char* banner;
    const char* toast;
};

class GateWordsTest : public MissionRewardsTest, public testing::WithParamInterface<GateWords> {};

TEST_P(GateWordsTest, BannerAndToastNameTheIslandInThePlayersLanguage) {
    const GateWords words = GetParam();
    // Chosen before the ticket is earned, so both texts are made in this language from the start.
    host::Localization::SetCurrentLanguage(words.language);
    StartPaying("[{missionRewardEnum: Ticket, ticketReward: {ticketData: missions/tickets.yaml#CoralKeyTicket}}]");
    Land("Perch");
    EXPECT_TRUE(RunUntil([&words] { return IsShowing(words.banner); }, 3));
    // The banner comes early in the scene and the toast at its end, so they are awaited in this
    // order and the second wait is longer.
    EXPECT_TRUE(RunUntil([&words] { return IsShowing(words.toast); }, 9));
}

INSTANTIATE_TEST_SUITE_P(Languages, GateWordsTest,
                         testing::Values(GateWords{"Spanish", "Español", "Cayo Coral desbloqueado",
                                                   "¡Jo, jo, jo! ¡Cayo Coral desbloqueado!"},
                                         GateWords{"Vietnamese", "Tiếng Việt", "Đã mở khóa Đảo San Hô",
                                                   "Hô hô hô! Đã mở khóa Đảo San Hô!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionRewardsTest, TicketOfAnotherGateOpensNothing) {
    // Written before StartPaying, whose reward refers to the new entry.
    WriteContent("missions/tickets.yaml",
                 "CoralKeyTicket: {ticketLocationName: Coral Key}\nElsewhere: {ticketLocationName: Elsewhere}");
    StartPaying("[{missionRewardEnum: Ticket, ticketReward: {ticketData: missions/tickets.yaml#Elsewhere}}]");
    Land("Perch");
    // A ticket that fits no gate is not remembered either: its key would bear the ticket's own
    // name, as CoralKeyTicket does.
    EXPECT_FALSE(host::Preferences::Has("Elsewhere"));
    EXPECT_TRUE(IsBarrierUp());
}

}  // namespace
