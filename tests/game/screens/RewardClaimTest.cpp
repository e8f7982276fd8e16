/*
 * Shows rewards through RewardClaimEffect and follows their icons over time, from the overlay's
 * first frames to its end. Small builders make the rewards, and Show hands back the overlay that
 * is up two frames later. The checks depend on elapsed time: the overlay is gone a little over a
 * second after it appears, and the rod slot opens either when its icon lands or when the overlay
 * ends. A test that reads the HUD or the player has to call StartGame first.
 */
#include "game/data/FactoryBait.h"
#include "game/data/FactoryRod.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingStreak.h"
#include "game/missions/MissionRewardBase.h"
#include "game/player/Player.h"
#include "game/screens/MainGUI.h"
#include "game/screens/ProgressionManager.h"
#include "game/screens/RewardClaimEffect.h"
#include "game/screens/RewardClaimGUI.h"
#include "game/screens/RewardClaimInfor.h"
#include "host/storage/Preferences.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/WorldText.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

class RewardClaimTest : public GameTest {
protected:
    // Sets the kind and leaves the payload empty, which is what the test of a missing payload
    // needs for its bait.
    static MissionRewardBase Reward(MissionRewardEnum kind) {
        MissionRewardBase reward;
        reward.missionRewardEnum = kind;
        return reward;
    }
    static MissionRewardBase Coin(int amount) {
        MissionRewardBase reward = Reward(MissionRewardEnum::Coin);
        reward.coinReward.amount = amount;
        return reward;
    }
    static MissionRewardBase Bait(int amount) {
        MissionRewardBase reward = Reward(MissionRewardEnum::Bait);
        reward.baitReward = {.baitData = FactoryBait::baitConfigs()[1], .amount = amount};
        return reward;
    }
    static MissionRewardBase RodFeature() {
        MissionRewardBase reward = Reward(MissionRewardEnum::UnlockRodFunction);
        reward.rodFeatureReward.rodData = FactoryRod::fishingRodConfig()[0];
        return reward;
    }

    // The reference returned turns false when the overlay goes away, so a test can hold it to see
    // the end.
    Ref<RewardClaimGUI> Show(const std::vector<MissionRewardBase>& rewards) {
        const Ref<RewardClaimEffect> effect = Scene::Find<RewardClaimEffect>();
        effect->ShowEffect(rewards);
        RunFrames(2);
        return effect->Current();
    }

    static bool RodSlotIsOpen() { return At("/HUD/Main/ItemBar/Slots/Rod").GetComponent<Button>()->IsEnabled(); }
};

TEST_F(RewardClaimTest, CoinsBurstToTheCounterAndBaitFliesToTheBag) {
    StartGame();
    RunSeconds(0.5);
    const Ref<RewardClaimGUI> overlay = Show({Coin(500), Bait(5)});
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->Icons().size(), 2u);
    EXPECT_TRUE(IsShowing("x500") && IsShowing("x5"));

    // At 0.8 seconds the two kinds part ways: the coin icon has burst and is switched off, while
    // the bait icon sits on the centre of the bag button, within one unit.
    RunSeconds(0.8);
    EXPECT_FALSE(overlay->Icons()[0]->GetObject().IsActive());
    const Vec2 bag = RectTransform::Of(At("/HUD/Main/Bag").GetTransform()).ScreenRect().Center();
    EXPECT_THAT(Vec2(overlay->Icons()[1]->GetTransform().Position()), IsNear(bag, 1.0f));
    RunSeconds(0.3);
    EXPECT_FALSE(overlay);
}

// A landing that ends a step shows the player's run of fish and, a moment later, the banner right over it.
TEST_F(RewardClaimTest, PlayersStreakMakesWayForTheBanner) {
    StartGame();
    RunSeconds(0.5);
    const WorldText& label = *player->fishing->streak()->streak;
    player->fishing->streak()->SetStreak();
    RunSeconds(0.5);
    // The label has to be fully visible first, or the zeros below would prove nothing.
    ASSERT_FLOAT_EQ(label.GetColor().a, 1);

    Show({Coin(50)});
    // Hidden within the two frames of Show, not by a slow fade. The second look, half a second
    // later, makes sure that the streak's own animation does not bring it back.
    EXPECT_FLOAT_EQ(label.GetColor().a, 0);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0);
}

TEST_F(RewardClaimTest, EveryRewardHasItsIconAndOnlyAmountsAboveOneShow) {
    StartGame();
    const Ref<RewardClaimGUI> overlay = Show({Coin(1), Coin(3), Reward(MissionRewardEnum::Map)});
    ASSERT_EQ(overlay->Icons().size(), 3u);
    // An amount of 1 gets an icon without a number, while 3 is shown as "x3".
    EXPECT_FALSE(overlay->Icons()[0]->Amount().GetObject().IsActive());
    EXPECT_TRUE(IsShowing("x3"));
    // A map reward has no icon, but it keeps its place as an empty entry, so positions in Icons()
    // still match those of the rewards.
    EXPECT_FALSE(overlay->Icons()[2]);
}

TEST_F(RewardClaimTest, RewardWithoutItsPayloadStopsTheIcons) {
    StartGame();
    const Ref<RewardClaimGUI> overlay = Show({Coin(2), Reward(MissionRewardEnum::Bait), Coin(4)});
    // Icons are made in order up to the reward without a payload, so the coins behind it get none
    // either.
    EXPECT_EQ(overlay->Icons().size(), 1u);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "REWARD BAIT NULL CHECK AGAIN"), 1);
    EXPECT_FALSE(IsShowing("x4"));
    // The effects stop at the same reward, and say so again.
    RunSeconds(0.6);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "REWARD BAIT NULL CHECK AGAIN"), 2);
}

TEST_F(RewardClaimTest, RodSlotOpensWhenItsIconArrivesAndStaysOpenAtTheNextStart) {
    StartGame();
    EXPECT_FALSE(RodSlotIsOpen());
    // A tap on the closed slot must not start fishing. The same tap does so at the end of the
    // test.
    Tap("Slots/Rod");
    EXPECT_EQ(player->state, Player::PlayerState::Default);
    // The item bar is folded away, and the overlay opens it for the icon.
    RectTransform& bar = RectTransform::Of(At("/HUD/Main/ItemBar").GetTransform());
    const float openWidth = bar.Size().x;
    Tap("ItemBarArrow");
    RunSeconds(0.5);
    // Makes sure that the bar really is folded, so the full width seen later must come from the
    // overlay.
    ASSERT_LT(bar.Size().x, openWidth);

    Show({RodFeature()});
    EXPECT_FALSE(RodSlotIsOpen());
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(bar.Size().x, openWidth);
    // This log line goes with the icon's arrival. It is absent in the next test, where the slot
    // opens by the other route.
    EXPECT_EQ(CountLogged(LogLevel::Info, "Unlock Rod On Item"), 1);
    EXPECT_TRUE(Preferences::Has(ProgressionManager::kRodFunctionKey));
    EXPECT_TRUE(RodSlotIsOpen());

    // A second start stands for a relaunch: the slot has to open from the stored key, with no
    // reward shown.
    StartGame();
    EXPECT_TRUE(RodSlotIsOpen());
    Tap("Slots/Rod");
    EXPECT_EQ(player->state, Player::PlayerState::Fishing);
}

// With the HUD faded out, as it is while a fish is landed, the slot is not on show for the icon to fly to.
TEST_F(RewardClaimTest, RodSlotOpensWithTheOverlaysEndWhenItsIconCannotReachIt) {
    StartGame();
    Scene::Find<MainGUI>()->FadeOut();
    RunSeconds(0.5);
    Show({RodFeature()});
    RunSeconds(0.9);
    // At 0.9 seconds the overlay is still running, so the slot stays closed. By 1.2 seconds it has
    // ended and has opened the slot without the icon.
    EXPECT_FALSE(RodSlotIsOpen());
    RunSeconds(0.3);
    EXPECT_EQ(CountLogged(LogLevel::Info, "Unlock Rod On Item"), 0);
    EXPECT_TRUE(RodSlotIsOpen());
}

}  // namespace
