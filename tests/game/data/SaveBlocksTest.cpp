/*
 * Checks that the player's progress is saved as it happens, and the rules for cash, bait, rods,
 * boats and ads. For saving, a test plays inside a child process that is killed, then reads the
 * same data in the parent. Memory isn't shared between the two, so whatever the parent finds of
 * that play has come through the save files. The other tests call the data classes directly and
 * use the small tables of GameDataTest for their prices.
 */
#include <climits>
#include <csignal>

#include "game/data/DataAds.h"
#include "game/data/DataBait.h"
#include "game/data/DataBoat.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataRod.h"
#include "game/data/DataSettings.h"
#include "game/data/Events.h"
#include "game/data/GameDataTest.h"
#include "game/screens/UINotificationText.h"
#include "host/ui/Text.h"
#include "orvane/sdk/RemoteConfig.h"

using namespace Game;
using testing::ElementsAre;

namespace {

class SaveBlocksTest : public GameDataTest {
protected:
    using CashBus = Kivro::StaticBus<Event_Data_CashUpdate>;

    static void Die() { std::raise(SIGKILL); }
    // Plays in another process, which gets no chance to save on its way out.
    static void PlayAndBeKilled(const std::function<void()>& play) {
        // The comma operator makes play and kill one statement. A play that is killed on its own
        // way passes too, which the purchase test uses.
        EXPECT_EXIT((play(), Die()), testing::KilledBySignal(SIGKILL), "");
    }

    // The owner under which the tests subscribe to the cash bus.
    host::Object listener;
};

TEST_F(SaveBlocksTest, NewPlayerOwnsOnlyTheFirstRodAndHasEveryFreeOffer) {
    EXPECT_EQ(DataPlayer::currentRodData(), "Old Twig");
    EXPECT_TRUE(DataRod::Get("Old Twig").isUnlocked());
    EXPECT_TRUE(FactoryRod::fishingRodConfig()[0]->IsCurrent());
    EXPECT_FALSE(Cane().data().isUnlocked());
    EXPECT_FALSE(DataBoat::CheckBought("Raft"));
    EXPECT_FALSE(DataBoat::CheckExist("Raft"));
    EXPECT_TRUE(DataAds::freeRodBuff() && DataAds::freeCharmBuff() && DataAds::freeSuicase() &&
                DataAds::freeTreasure());
    EXPECT_FALSE(DataAds::rodBuffActive());
}

TEST_F(SaveBlocksTest, ProgressSurvivesAKill) {
    PlayAndBeKilled([] {
        DataPlayer::CashUpdate(1000);
        DataPlayer::BuyRod(Cane());
        DataPlayer::EquipRod(Cane());
        DataPlayer::IncreaseBaitCount(Insect(), 5);
        DataPlayer::BuyBoat(Raft());
        DataPlayer::AdsOwed(GiftRod());
        DataPlayer::AdsBuyRod(GiftRod());
        DataFishing::fishCought().push_back({"SeaBass", FishSize::Big, FishRarity::Epic, 2.5f, 40});
        DataFishing::discoveredFish()["SeaBass"] = 2.5f;
        DataFishing::CoughtFish();
        DataFishing::FisingFailure();
        DataFishing::CoughtFish();
        DataAds::OpenSuicase();
        DataSettings::musicVolume().SetValue(0.25f);
        // The volume is set on its own and then saved by this call, unlike the other blocks above,
        // which get no separate Save here.
        DataSettings::Save();
    });
    // 100 for the rod, 300 for the boat and 20 for the bait leave 580 of 1000. The bait's price is
    // taken once for all five.
    EXPECT_EQ(DataPlayer::cash(), 580);
    EXPECT_EQ(DataPlayer::currentRodData(), "Fine Cane");
    EXPECT_TRUE(Cane().data().isUnlocked());
    EXPECT_TRUE(DataBoat::CheckBought("Raft"));
    EXPECT_EQ(DataPlayer::baits()[Bait::Insect], 5);
    // The rod costs two ads and one has been watched, so it stays locked.
    EXPECT_EQ(DataPlayer::AdsOwed(GiftRod()), 1);
    EXPECT_FALSE(GiftRod().data().isUnlocked());
    EXPECT_THAT(DataFishing::fishCought(),
                ElementsAre(testing::FieldsAre("SeaBass", FishSize::Big, FishRarity::Epic, 2.5f, 40)));
    EXPECT_TRUE(DataFishing::FishHaveBeenCaught("SeaBass"));
    EXPECT_EQ(DataFishing::fishCaughtCount(), 2);
    // The failure between the two catches resets the streak, while the total keeps both.
    EXPECT_EQ(DataFishing::streak(), 1);
    EXPECT_FALSE(DataAds::freeSuicase());
    EXPECT_TRUE(DataAds::freeTreasure());
    EXPECT_EQ(DataSettings::musicVolume().value(), 0.25f);
    EXPECT_EQ(DataSettings::soundVolume().value(), 1);
}

TEST_F(SaveBlocksTest, KillInTheMiddleOfAPurchaseLeavesTheItemWithThePlayer) {
    // Subscribed in the parent, so the child has the listener too and dies at the moment the cash
    // change is announced. The item has to be saved before that.
    CashBus::Subscribe(listener, [] { Die(); });
    PlayAndBeKilled([] { DataPlayer::BuyRod(Cane()); });
    PlayAndBeKilled([] { DataPlayer::BuyBoat(Raft()); });
    EXPECT_TRUE(Cane().data().isUnlocked());
    EXPECT_TRUE(Raft().data().isUnlocked());
    // The player starts with nothing, so a saved payment would show as a total below zero.
    EXPECT_EQ(DataPlayer::cash(), 0);
}

TEST_F(SaveBlocksTest, LastAdUnlocksARodThatOwesAds) {
    PlayAndBeKilled([] {
        // A shop rod isn't for sale against ads, so this call must not unlock it.
        DataPlayer::AdsOwed(Cane());
        DataPlayer::AdsBuyRod(Cane());
        // The number owed is read once, before the first ad lowers it.
        for (int left = DataPlayer::AdsOwed(GiftRod()); left > 0; --left) DataPlayer::AdsBuyRod(GiftRod());
    });
    EXPECT_FALSE(Cane().data().isUnlocked());
    EXPECT_TRUE(GiftRod().data().isUnlocked());
    EXPECT_EQ(DataPlayer::AdsOwed(GiftRod()), 0);
}

TEST_F(SaveBlocksTest, CashAnnouncesEveryUpdateAndSaturates) {
    std::vector<int> totals;
    CashBus::Subscribe(listener, [&](const Event_Data_CashUpdate& event) { totals.push_back(event.value); });
    // Adding 0 is still announced. 7 plus INT_MAX stays at INT_MAX, INT_MIN then brings it to -1,
    // and a second INT_MIN stops at the lower limit instead of wrapping round.
    for (int amount : {7, 0, INT_MAX, INT_MIN, INT_MIN}) DataPlayer::CashUpdate(amount);
    EXPECT_THAT(totals, ElementsAre(7, 7, INT_MAX, -1, INT_MIN));
}

TEST_F(SaveBlocksTest, TooLittleCashShowsAToast) {
    DataPlayer::CashUpdate(20);
    // Exactly enough counts as enough and shows no toast.
    EXPECT_TRUE(DataPlayer::CheckEnoughCashToBuy(20));
    EXPECT_FALSE(host::Scene::Find<UINotificationText>());
    EXPECT_FALSE(DataPlayer::CheckEnoughCashToBuy(21));
    EXPECT_EQ(host::Scene::Find<UINotificationText>()->GetComponentInChildren<host::Text>()->GetText(),
              "NOT ENOUGH MONEY");
}

TEST_F(SaveBlocksTest, LastBaitComesOffTheHook) {
    DataPlayer::IncreaseBaitCount(Insect(), 2, true);
    DataPlayer::EquipBait(Bait::Insect);
    // Bait that the player doesn't hold is ignored: no entry for it appears, and the hook keeps
    // its Insect.
    DataPlayer::UseBait(Bait::Worm);
    DataPlayer::UseBait(Bait::Insect);
    EXPECT_EQ(DataPlayer::currentBaitData(), Bait::Insect);
    DataPlayer::UseBait(Bait::Insect);
    EXPECT_EQ(DataPlayer::currentBaitData(), Bait::Empty);
    // The used-up bait keeps its entry with a count of 0. The cash below is still 0 because the
    // bait was added without payment.
    EXPECT_THAT(DataPlayer::baits(), ElementsAre(testing::Pair(Bait::Insect, 0)));
    EXPECT_EQ(DataPlayer::cash(), 0);
}

TEST_F(SaveBlocksTest, BaitCounterGivesAllOrNothing) {
    DataBait::AddBait("Worm", 3);
    // Asking for 4 of 3 gives none and takes none, so the next call can still take 2 and leave 1.
    EXPECT_EQ(DataBait::GetBait("Worm", 4), 0);
    EXPECT_EQ(DataBait::GetBait("Worm", 2), 2);
    EXPECT_EQ(DataBait::GetNumberBait("Worm"), 1);
}

TEST_F(SaveBlocksTest, ThirdStartOrEnoughRewardsChooseTheAdFlowWhileThePolicyAsks) {
    DataAds::SessionStartCheck();
    // While the policy doesn't ask, starts aren't counted.
    EXPECT_EQ(DataAds::session(), 0);
    Orvane::RemoteConfig::CONFIG().config_user_classification = true;
    DataAds::SessionStartCheck();
    DataAds::SessionStartCheck();
    DataAds::UseReward();
    EXPECT_EQ(DataAds::flow(), AdsFlow::None);
    DataAds::SessionStartCheck();
    // The third counted start picks this flow and sets the counter back to 0.
    EXPECT_EQ(DataAds::flow(), AdsFlow::InterFlow);
    EXPECT_EQ(DataAds::session(), 0);
    DataAds::UseReward();
    // The second reward is enough, and it replaces the flow chosen before.
    EXPECT_EQ(DataAds::flow(), AdsFlow::RewardFlow);
}

}  // namespace
