/*
 * Buys rods, bait and boats with real taps and checks cash, ownership, what is in use and what the
 * tutorial registry points at. OpenShop sets the cash, starts the game if it isn't running,
 * collects purchase events in announced and pushes the screen. Tests that pay with ads call
 * StartAds before they open a shop, and BuyWithAd then sees an ad through or closes it early.
 */
#include "game/data/DataBoat.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingController.h"
#include "game/screens/UIShopBaitItem.h"
#include "game/screens/UIShopBoatItem.h"
#include "game/screens/UIShopRodItem.h"
#include "game/tutorial/IDButton.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/input/Input.h"
#include "host/services/AdCard.h"
#include "host/ui/RectTransform.h"
#include "kivro/view/ViewHelper.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;
using testing::ElementsAre;

namespace {

class ShopTest : public GameTest {
protected:
    // These are positions in the rod list, handed to Buy and IsForSale as row numbers.
    enum RodRow { kBamboo, kHarbour, kSunset };

    void OpenShop(const FactoryPrefab::Screen& screen, int cash) {
        DataPlayer::cash() = cash;
        // A test may open a shop twice or start the game itself first; the game is started once in
        // either case.
        if (!player) StartGame();
        Kivro::StaticBus<Mission_Event_BuyItem>::Subscribe(
            *player, [this](const Mission_Event_BuyItem& event) { announced.push_back(event.NameItemBuy); });
        Kivro::ViewHelper::PushAsync(screen);
        RunSeconds(1);
    }

    void OpenBaitShop(int cash) {
        OpenShop(FactoryPrefab::fishingShop(), cash);
        Tap("Tabs/Bait");
        RunSeconds(0.2);
    }

    void StartAds() {
        Orvane::OrvaneSdk::InitOnStartup();
        RunSeconds(3);
    }

    // With several fingers, all land and lift in the same frame.
    void Buy(size_t row, int fingers = 1) {
        // The centre is read once, before the first touch, so the fingers share one point whatever
        // the button does meanwhile.
        const Vec2 button = RectTransform::Of(BuyButton(row)).ScreenRect().Center();
        for (int finger = 0; finger < fingers; ++finger) Input::FingerDown(finger, button);
        RunFrames();
        for (int finger = 0; finger < fingers; ++finger) Input::FingerUp(finger);
        RunFrames(3);
    }

    void BuyWithAd(size_t row, bool watchesToTheEnd = true) {
        Buy(row);
        // The ad takes a varying time to appear, so this waits for the card and stops the helper
        // if none comes.
        ASSERT_TRUE(RunUntil(AdCard::IsUp));
        RunSeconds(0.5);
        if (!watchesToTheEnd) Tap("AdCard/Close");
        ASSERT_TRUE(RunUntil([] { return !AdCard::IsUp(); }, 30));
        RunSeconds(3);
    }

    // The index counts the shop rows found at this moment, so row 1 is a rod, a bait or a boat
    // depending on the list that is open.
    static Transform& BuyButton(size_t row) { return Scene::FindAll<UIShopItem>().at(row)->BuyButton(); }
    static bool IsForSale(size_t row) { return BuyButton(row).GetObject().IsActive(); }
    static std::string RodInUse() { return Scene::Find<FishingController>()->curRodData()->rodName; }
    static Ref<Transform> Registered(std::string_view id) {
        return IDButtonManager::instance()->GetTrasformButtonByID(id);
    }

    std::vector<std::string> announced;
};

TEST_F(ShopTest, RodIsPaidOnceEquippedAndAnnounced) {
    OpenShop(FactoryPrefab::fishingShop(), 700);
    EXPECT_TRUE(IsShowing("Bamboo Rod") && IsShowing("250 $") && IsShowing("0.16"));
    EXPECT_FALSE(IsShowing("Reef Runner"));

    Buy(kBamboo, 2);
    // Calling BuyRod directly goes past the button. The cash of 700 would pay for the rod twice
    // and leave 200, so the 450 below proves a single payment of 250.
    Scene::FindAll<UIShopRodItem>()[kBamboo]->BuyRod();
    EXPECT_EQ(DataPlayer::cash(), 450);
    EXPECT_TRUE(IsShowing("450 $"));
    EXPECT_EQ(RodInUse(), "Bamboo Rod");
    EXPECT_EQ(DataPlayer::currentRodData(), "Bamboo Rod");
    EXPECT_THAT(announced, ElementsAre("Bamboo Rod"));
    EXPECT_FALSE(IsForSale(kBamboo));

    Tap("Panel/Close");
    RunSeconds(1);
    OpenShop(FactoryPrefab::fishingShop(), 450);
    EXPECT_FALSE(IsForSale(kBamboo));
    EXPECT_TRUE(IsForSale(kHarbour));
}

TEST_F(ShopTest, ShortCashOrAMissingAdBuysNothing) {
    // One short of the cheapest bait sold for cash, which costs 20. StartAds is not called either,
    // so the rows paid with ads cannot be bought.
    OpenShop(FactoryPrefab::fishingShop(), 19);
    Buy(kBamboo);
    RunSeconds(0.3);
    EXPECT_TRUE(IsShowing("NOT ENOUGH MONEY"));
    Buy(kSunset);
    EXPECT_TRUE(IsShowing("0/3"));
    EXPECT_EQ(RodInUse(), "Driftwood Rod");

    Tap("Tabs/Bait");
    RunSeconds(0.2);
    for (const size_t row : {0, 1}) Buy(row);
    EXPECT_THAT(DataPlayer::baits(), testing::IsEmpty());
    EXPECT_EQ(DataPlayer::cash(), 19);
}

TEST_F(ShopTest, AdRodWithoutASavedCountNeedsAllItsAds) {
    StartAds();
    ASSERT_THAT(DataPlayer::rodAds(), testing::IsEmpty());
    OpenShop(FactoryPrefab::fishingShop(), 10);
    // An ad closed early doesn't count: the loop below still starts at 0/3. The third full ad then
    // brings the rod.
    BuyWithAd(kSunset, false);
    for (const char* progress : {"0/3", "1/3", "2/3"}) {
        EXPECT_TRUE(IsShowing(progress)) << progress;
        EXPECT_EQ(RodInUse(), "Driftwood Rod");
        BuyWithAd(kSunset);
    }
    EXPECT_EQ(RodInUse(), "Sunset Rod");
    EXPECT_FALSE(IsForSale(kSunset));
    EXPECT_EQ(DataPlayer::cash(), 10);
    // A rod earned with ads sends no Mission_Event_BuyItem, unlike one paid in cash.
    EXPECT_THAT(announced, testing::IsEmpty());
}

TEST_F(ShopTest, AtSeaNoRodIsListed) {
    StartGame();
    RunSeconds(0.5);
    // Having no current island is what being at sea means to the shop: it still opens, but with an
    // empty rod list.
    player->currentIsland = nullptr;
    OpenShop(FactoryPrefab::fishingShop(), 0);
    EXPECT_TRUE(IsShowing("Tackle Shop"));
    EXPECT_THAT(Scene::FindAll<UIShopItem>(), testing::IsEmpty());
}

TEST_F(ShopTest, BaitIsListedByPriceWithTheCheapestThird) {
    OpenBaitShop(0);
    std::vector<int> prices;
    for (const auto& row : Scene::FindAll<UIShopBaitItem>()) prices.push_back(row->Cost());
    // Strict price order would begin 1, 1, 20, 35. One of the two rows at 1 stands third instead,
    // which puts the bait for 20 at index 1, the row that other tests buy with cash.
    EXPECT_THAT(prices, ElementsAre(1, 20, 1, 35, 50, 70, 90, 120, 160, 220, 300));
    EXPECT_TRUE(IsShowing("1 ADS"));
    EXPECT_EQ(Registered("BuyFirstBait").Get(), &BuyButton(1));
    EXPECT_EQ(Registered("SlideBait")->Name(), "Bait");
    EXPECT_EQ(Registered("ShopFishingExit")->Name(), "Close");
}

TEST_F(ShopTest, BaitComesInFivesForCashOrAnAdAndGoesOnTheHook) {
    StartAds();
    OpenBaitShop(45);
    // Two purchases at 20 take the cash from 45 to 5, and the third tap cannot pay. Two lots of
    // five make the 10 expected below.
    for (int tap = 0; tap < 3; ++tap) Buy(1);
    EXPECT_EQ(DataPlayer::baits()[Bait::Insect], 10);
    EXPECT_EQ(DataPlayer::currentBaitData(), Bait::Insect);

    BuyWithAd(0, false);
    EXPECT_EQ(DataPlayer::currentBaitData(), Bait::Insect);
    BuyWithAd(0);
    EXPECT_EQ(DataPlayer::baits()[Bait::FishHead], 5);
    EXPECT_EQ(DataPlayer::currentBaitData(), Bait::FishHead);
    EXPECT_EQ(DataPlayer::cash(), 5);
}

TEST_F(ShopTest, BoatIsPaidOnceAndNotChosen) {
    // The Sloop in row 1 is out of reach. The Rowboat takes 600, and the 700 left would pay for it
    // again, so a second charge by the other finger or by BuyBoat would show.
    OpenShop(FactoryPrefab::boatShop(), 1300);
    EXPECT_EQ(Registered("ShopBuyFirstBoat").Get(), &BuyButton(0));
    Buy(1);
    Buy(0, 2);
    Scene::FindAll<UIShopBoatItem>()[0]->BuyBoat();
    EXPECT_EQ(DataPlayer::cash(), 700);
    EXPECT_TRUE(DataBoat::CheckBought("Rowboat"));
    EXPECT_FALSE(DataBoat::CheckBought("Sloop"));
    EXPECT_FALSE(IsForSale(0));
    EXPECT_EQ(DataPlayer::currentBoatData(), "");
}

TEST_F(ShopTest, TutorialIsNotPointedAtABoatThatThePlayerCannotAfford) {
    // One less than the 600 a Rowboat costs. The id then stays unregistered, so a tutorial finds
    // no button to lead to.
    OpenShop(FactoryPrefab::boatShop(), 599);
    EXPECT_FALSE(Registered("ShopBuyFirstBoat"));
}

}  // namespace
