/*
 * Plays the fishing contest between the player and a rival: first to five fish wins, and walking
 * away loses. SetUp spawns the battle, hands the referee two callbacks that write W or L into a
 * string, and starts a round through the start area and its button. The player's fish are posted
 * as events, while the rival really fishes. A result reported twice would show up as a second
 * letter.
 */
#include "game/battle/AIFishingBattle.h"
#include "game/battle/FishingBattleControl.h"
#include "game/battle/FishingBattleInitiationArea.h"
#include "game/data/Events.h"
#include "game/data/FactoryFish.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/player/Character.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

class FishingBattleTest : public GameTest {
protected:
    // The rival's bites come at once, until it leads.
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        // Counted on both sides of the spawn, so that a test can tell whether the battle added a
        // body to the scene.
        bodiesBefore = Scene::FindAll<Character>().size();
        referee = Spawn("template: templates/battle/Battle.yaml").GetComponent<FishingBattleControl>();
        bodiesAfter = Scene::FindAll<Character>().size();
        rival = Scene::Find<AIFishingBattle>();
        rival->SetTimeBaseFishing({0, 0});
        referee->InitFishingBattle(
            player->character->GetTransform(), [this] { results += 'W'; }, [this] { results += 'L'; });
        Start();
    }

    void Start() {
        referee->ResetBattle();
        // The player has to stand in the start area for a moment before the button can be tapped.
        // The battle is reset first, so this also serves for a rematch.
        Teleport(referee->startArea().GetTransform().Position() + kRight * 1.5f, -90);
        RunSeconds(0.5);
        Tap("Start");
    }

    // Posts the catches straight to the bus, so the score rises without any casting.
    static void LandFish(int count) {
        while (count-- > 0) Kivro::StaticBus<Mission_Event_FishingInfor>::Post({FactoryFish::fishConfigs().front()});
    }

    bool IsRivalFishing() const { return rival->Bobber().GetObject().IsActive(); }

    Ref<FishingBattleControl> referee;
    Ref<AIFishingBattle> rival;
    size_t bodiesBefore = 0;
    size_t bodiesAfter = 0;
    std::string results;
};

TEST_F(FishingBattleTest, TheRivalIsDashOnHerJettyAndTheBattleBringsNobodyElse) {
    const Ref<MissionAttachTargetObject> dash =
        MissionTargetObjectManager::instance()->GetChildAttachTargetByID("Rival");
    ASSERT_TRUE(dash);
    EXPECT_EQ(Scene::FindAll<AIFishingBattle>().size(), 1u);
    // Sharing the parent shows that the rival stands where Dash belongs, and not somewhere of its
    // own.
    EXPECT_EQ(rival->GetTransform().Parent(), dash->GetTransform().Parent());
    EXPECT_EQ(bodiesAfter, bodiesBefore);
    EXPECT_TRUE(RunUntil([this] { return IsRivalFishing(); }, 12));
}

TEST_F(FishingBattleTest, WinIsReportedOnceAfterTheBannerAndStopsTheRival) {
    LandFish(4);
    RunSeconds(1);
    EXPECT_TRUE(IsShowing("4/5") && IsRivalFishing());
    // Makes seven fish in total, two more than are needed, so a referee that reported on every
    // further fish would write more than one W.
    LandFish(3);
    RunSeconds(1.9);
    EXPECT_TRUE(IsShowing("You win!"));
    EXPECT_EQ(results, "");
    // This failed wait also passes the time: the result arrives after the banner, and the rival
    // has to stay idle for the whole 12 s.
    EXPECT_FALSE(RunUntil([this] { return IsRivalFishing(); }, 12));
    EXPECT_EQ(results, "W");
    EXPECT_FALSE(IsShowing("You win!") || IsShowing("5/5"));
}

TEST_F(FishingBattleTest, LeavingLosesAtOnceAndTheRematchStartsFromNothing) {
    LandFish(2);
    Teleport(PlayerPosition() + kRight * 9.0f);
    EXPECT_EQ(results, "L");
    Start();
    LandFish(1);
    // One and not three: the two fish of the lost round are forgotten.
    EXPECT_EQ(referee->PlayerScore(), 1);

    // The battle's panel sits under the HUD and not under the referee, so the referee has to take
    // it away when it goes.
    referee->GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(Scene::FindByPath("/HUD/Battle"));
}

TEST_F(FishingBattleTest, RivalSlowsDownAfterItsThirdFish) {
    ASSERT_TRUE(RunUntil([this] { return referee->NpcScore() == 3; }, 200));
    // Three fish came within 200 s, but a fourth must not come in the next 120 s, which gives a
    // slow player time to catch up.
    EXPECT_FALSE(RunUntil([this] { return referee->NpcScore() > 3; }, 120));
}

}  // namespace
