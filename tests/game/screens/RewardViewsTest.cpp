/*
 * Tests the suitcase and the treasure chest, two screens that pay a reward and can ask for an ad
 * first. Begin starts the game and then the ad SDK, and has to run before a screen is opened. The
 * tests claim, refuse or watch an ad, and then compare the cash or bait paid with the amount
 * offered. Some set the prize or the saved counts by hand, so that the result does not hang on
 * chance.
 */
#include "game/ads/AdsManager.h"
#include "game/data/BaitData.h"
#include "game/data/DataAds.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/screens/SuicaseView.h"
#include "game/screens/TreasureChestView.h"
#include "host/input/Input.h"
#include "host/services/AdCard.h"
#include "host/services/LocalAdMediation.h"
#include "host/services/Service.h"
#include "host/ui/Text.h"
#include "kivro/view/ViewHelper.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

class RewardViewsTest : public GameTest {
protected:
    void Begin() {
        StartGame();
        Orvane::OrvaneSdk::InitOnStartup();
        RunSeconds(3);
        // An ad card already up would cover the screens and be mistaken for the one a claim asks
        // for.
        ASSERT_FALSE(AdCard::IsUp());
        ads = Scene::Find<AdsManager>();
    }

    // Returns an empty reference if no such view is up after 0.6 seconds.
    template <class View>
    Ref<View> Open(const char* screen) {
        Kivro::ViewHelper::PushAsync(AssetRef<Template>{screen});
        RunSeconds(0.6);
        return Scene::Find<View>();
    }
    Ref<SuicaseView> OpenSuitcase() { return Open<SuicaseView>("screens/suitcase.yaml"); }
    // Also taps the chest and waits until the prize is on show, so Take and Triple can be tapped
    // right away.
    Ref<TreasureChestView> OpenChest() {
        const Ref<TreasureChestView> view = Open<TreasureChestView>("screens/treasure.yaml");
        Tap("Open");
        RunSeconds(1.5);
        return view;
    }
    static std::string Offered() {
        return At("/ViewContainer/Suitcase/Panel/Body/Amount/Value").GetComponent<Text>()->GetText();
    }

    // Two fingers on it in the same frame.
    static void DoubleTap(std::string_view name) {
        // The fingers stay down, so the caller has to lift them.
        const Vec2 point = CenterOf(name);
        Input::FingerDown(0, point);
        Input::FingerDown(1, point);
    }
    // Closing the card early counts as a refusal. Otherwise the ad gets up to 30 seconds to
    // finish, and the last second leaves time for the payment and the closing of the view.
    void WatchAd(bool toTheEnd) {
        ASSERT_TRUE(RunUntil(AdCard::IsUp));
        RunSeconds(0.5);
        if (!toTheEnd) Tap("AdCard/Close");
        ASSERT_TRUE(RunUntil([] { return !AdCard::IsUp(); }, 30));
        RunSeconds(1);
    }

    Ref<AdsManager> ads;
};

TEST_F(RewardViewsTest, TheSuitcaseGrowsByHalfAtEachClaimAndIsFreeOnce) {
    Begin();
    OpenSuitcase();
    EXPECT_EQ(Offered(), "+ 150");
    // The first suitcase is free, so its button carries no ad mark. From the second one on, the
    // mark is there.
    EXPECT_FALSE(At("/ViewContainer/Suitcase/Panel/Body/Claim/Ad").IsActive());
    DoubleTap("Claim");
    RunFrames();
    Input::FingerUp(0);
    Input::FingerUp(1);
    RunSeconds(1);
    EXPECT_EQ(DataPlayer::cash(), 150) << "paid once, however fast the taps";
    EXPECT_FALSE(DataAds::freeSuicase());
    EXPECT_FALSE(Scene::Find<SuicaseView>());

    OpenSuitcase();
    EXPECT_EQ(Offered(), "+ 225");
    EXPECT_TRUE(At("/ViewContainer/Suitcase/Panel/Body/Claim/Ad").IsActive());
    Tap("Claim");
    WatchAd(/*toTheEnd=*/false);
    EXPECT_EQ(DataPlayer::cash(), 150) << "a refused ad pays nothing";
    ASSERT_TRUE(Scene::Find<SuicaseView>());
    // The next rewarded ad fails to show, and the Claim after it gets a working one again.
    Service<AdMediation>::As<LocalAdMediation>().FailDisplays(AdFormat::Rewarded);
    Tap("Claim");
    RunSeconds(1);
    EXPECT_FALSE(AdCard::IsUp());
    EXPECT_EQ(DataPlayer::cash(), 150) << "an ad that fails to show pays nothing";
    Tap("Claim");
    WatchAd(/*toTheEnd=*/true);
    EXPECT_EQ(DataPlayer::cash(), 375) << "and the claim can be tried again";

    OpenSuitcase();
    // Half is added for each claimed suitcase: 150, then 225, then 337.5, which is shown as 337.
    EXPECT_EQ(Offered(), "+ 337");
    Tap("Panel/Close");
    RunSeconds(0.6);
    OpenSuitcase();
    EXPECT_EQ(Offered(), "+ 337") << "an unclaimed suitcase does not grow the next";
}

TEST_F(RewardViewsTest, TheSuitcaseAmountStopsAtTheLargestCash) {
    Begin();
    DataAds::freeSuicase() = true;
    // 2,000,000,000 still fits an int, but half as much again is 3,000,000,000, so the offer has
    // to stop at 2,147,483,647.
    ads->currentCashSuicase = 2e9f;
    ads->suicaseRewardCount = 1;
    OpenSuitcase();
    EXPECT_EQ(Offered(), fmt::format("+ {}", std::numeric_limits<int>::max()));
    // Adding the largest int to 100 would overflow, so the cash has to stop at the limit too.
    DataPlayer::cash() = 100;
    Tap("Claim");
    EXPECT_EQ(DataPlayer::cash(), std::numeric_limits<int>::max());
}

TEST_F(RewardViewsTest, TheTreasureHoldsCashOrBaitAndTriplesForAnAd) {
    Begin();
    int cashRewards = 0;
    // The content is random, so many chests are opened. The wide bounds after the loop ask that
    // both kinds turn up often, not evenly.
    for (int i = 0; i < 40; ++i) {
        const Ref<TreasureChestView> view = OpenChest();
        if (view->isCash) {
            ++cashRewards;
            EXPECT_GE(view->cash, 50);
            EXPECT_LE(view->cash, 149);
            EXPECT_TRUE(IsShowing(fmt::format("{} $", view->cash)));
        } else {
            ASSERT_TRUE(view->bait);
            EXPECT_NE(view->bait->bait, Bait::Empty);
            EXPECT_TRUE(IsShowing(fmt::format("+ 2 {}", EnumName(view->bait->bait))));
            // The lure line shows just for baits that have a lure speed.
            EXPECT_EQ(At("/ViewContainer/Treasure/Panel/Body/Reward/Prize/Stats/Lure").IsActive(),
                      view->bait->lureSpeed != 0);
        }
        EXPECT_FALSE(At("/ViewContainer/Treasure/Panel/Body/Chest").IsActive());
        Tap("Take");
        RunSeconds(0.6);
    }
    EXPECT_GT(cashRewards, 5);
    EXPECT_LT(cashRewards, 35);

    DataPlayer::cash() = 0;
    Ref<TreasureChestView> view = OpenChest();
    // The prize is fixed by hand after the chest is open, so the payment is known: 149 * 3 = 447.
    view->isCash = true;
    view->cash = 149;
    Tap("Reward/Triple");
    WatchAd(/*toTheEnd=*/false);
    EXPECT_EQ(DataPlayer::cash(), 0);
    EXPECT_FALSE(DataAds::freeTreasure());
    // After a refused ad the view stays open with its prize, and Triple can be tapped again.
    ASSERT_TRUE(Scene::Find<TreasureChestView>());
    Tap("Reward/Triple");
    WatchAd(/*toTheEnd=*/true);
    EXPECT_EQ(DataPlayer::cash(), 447);
    EXPECT_FALSE(Scene::Find<TreasureChestView>());

    view = OpenChest();
    view->isCash = false;
    view->bait = FactoryBait::baitConfigs().at(static_cast<size_t>(Bait::Worm));
    // Read first, because the chests above may have given worms already. A bait prize is 2, so
    // tripled it adds 6.
    const int worms = DataPlayer::baits()[Bait::Worm];
    Tap("Reward/Triple");
    WatchAd(/*toTheEnd=*/true);
    EXPECT_EQ(DataPlayer::baits()[Bait::Worm], worms + 6);
}

// As after a kill that left two chests earned and untaken.
TEST_F(RewardViewsTest, ChestsOwedAtTheStartAreOfferedOneAfterTheOtherAndTakenOnceEach) {
    // Set before Begin, so that the game finds the debt when it starts.
    DataPlayer::treasuresOwed() = 2;
    Begin();
    const auto isShown = [] { return bool(Scene::Find<TreasureChestView>()); };
    for (int owed = 2; owed > 0; --owed) {
        ASSERT_TRUE(RunUntil(isShown, 2)) << owed;
        EXPECT_EQ(Scene::FindAll<TreasureChestView>().size(), 1u);
        RunSeconds(0.6);
        Tap("Open");
        RunSeconds(1.5);
        Tap("Take");
        // The debt falls at the tap on Take, before the view has closed, so a kill during the
        // closing would not offer the same chest twice.
        EXPECT_EQ(DataPlayer::treasuresOwed(), owed - 1);
        // The old view has to be gone first, or the next round would take it for the second chest.
        ASSERT_TRUE(RunUntil([&] { return !isShown(); }, 2));
    }
    EXPECT_FALSE(RunUntil(isShown, 3));
    EXPECT_EQ(DataPlayer::treasuresTaken(), 2);
}

TEST_F(RewardViewsTest, AStatThatABaitLacksHasNoLine) {
    Begin();
    // The chest is left closed here. The checks therefore ask for the line's own active flag,
    // which does not depend on whether its parents are shown.
    Open<TreasureChestView>("screens/treasure.yaml");
    Text& line = *At("/ViewContainer/Treasure/Panel/Body/Reward/Prize/Stats/Lure").GetComponent<Text>();
    TreasureChestView::SetStatText(line, 0, "Lure");
    EXPECT_FALSE(line.GetObject().IsActiveSelf());
    // The same line is used again after being hidden, so a value other than zero has to switch it
    // back on as well as set its text.
    TreasureChestView::SetStatText(line, 2.5f, "Lure");
    EXPECT_TRUE(line.GetObject().IsActiveSelf());
    EXPECT_EQ(line.GetText(), "+ 2.5 Lure");
}

}  // namespace
