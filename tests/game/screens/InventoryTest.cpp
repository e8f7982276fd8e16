/*
 * Plays through the bag, the fish market and the bestiary by tapping buttons by name, then
 * compares what is on screen with the static player and fishing data behind it. Data that a screen
 * should open with is set before StartGame, and simulated time has to run after a tap before a
 * newly opened screen can be checked. The market tests share a set of three priced fish and a list
 * of sale events, so they can tell a sale that paid once from one that paid twice. Tests that need
 * an ad start the SDK before they open the market.
 */
#include <algorithm>

#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryMap.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FactoryRod.h"
#include "game/data/ObjectStateData.h"
#include "game/fishing/FishingController.h"
#include "game/missions/DataMission.h"
#include "game/screens/FishShopGUI.h"
#include "game/screens/InventoryFishOptionItem.h"
#include "game/screens/InventoryGUI.h"
#include "game/screens/InventoryRodOption.h"
#include "game/screens/MainGUI.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/content/Localization.h"
#include "host/services/AdCard.h"
#include "host/storage/Files.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "kivro/view/View.h"
#include "kivro/view/ViewHelper.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;
using testing::ElementsAre;
using State = Player::PlayerState;

namespace {

class InventoryTest : public GameTest {
protected:
    // Puts a fish straight into the list of caught fish, with no fishing needed. The fixed weight
    // is what the "1.25 Kg" check looks for.
    static void Bag(std::string name, float price = 1) {
        DataFishing::fishCought().push_back({.fishName = std::move(name), .weight = 1.25f, .price = price});
    }

    // Names come out in the order of the caught list, so an ElementsAre check covers the order of
    // the fish left as well as which ones they are.
    static std::vector<std::string> BagNames() {
        std::vector<std::string> names;
        for (const CaughtFish& fish : DataFishing::fishCought()) names.push_back(fish.fishName);
        return names;
    }

    // The half second lets the tapped screen or tab settle before the next line looks at it.
    void Open(std::string_view button) {
        Tap(button);
        RunSeconds(0.5);
    }

    static bool IsRegistered(std::string_view id) { return IDButtonManager::instance()->CheckIDBtnExist(id); }
};

using BagTest = InventoryTest;

TEST_F(BagTest, ListsUnlockedRodsAndEquipsThePickedOne) {
    // Index 1 has to be the Bamboo Rod, since the checks below compare this entry with the rod
    // equipped by that name.
    const auto bamboo = FactoryRod::fishingRodConfig()[1];
    bamboo->data().Unlock();
    StartGame();
    Open("Main/Bag");
    EXPECT_TRUE(IsShowing("Equipped") && IsShowing("0.1"));
    // The Harbour Rod was not unlocked, so it must be missing from the list.
    EXPECT_FALSE(IsShowing("Harbour Rod"));

    Tap("Bamboo Rod");
    // A tap on a rod is a preview: its 0.16 is shown while the Driftwood Rod stays equipped until
    // Equip is tapped.
    EXPECT_TRUE(IsShowing("0.16"));
    EXPECT_EQ(DataPlayer::currentRodData(), "Driftwood Rod");
    Tap("Equip");
    EXPECT_EQ(DataPlayer::currentRodData(), "Bamboo Rod");
    // Equipping has to reach the stored name, the controller that fishes with the rod and the icon
    // in the HUD slot, which are checked separately.
    EXPECT_EQ(Scene::Find<FishingController>()->curRodData(), bamboo);
    EXPECT_EQ(At("/HUD/Main/ItemBar/Slots/Rod/Item/Icon").GetComponent<Image>()->GetSprite(), bamboo->sprite);
    EXPECT_TRUE(IsShowing("Equipped"));
}

TEST_F(BagTest, EquipmentThatIsNotListedHasNoPreview) {
    // These three are current without being listed: the rod and the boat are not unlocked, and the
    // worm's count is 0.
    DataPlayer::currentRodData() = "Harbour Rod";
    DataPlayer::currentBaitData() = Bait::Worm;
    DataPlayer::baits()[Bait::Worm] = 0;
    DataPlayer::currentBoatData() = "Sloop";
    StartGame();
    Open("Slots/Bait");
    // An index far beyond the list must be ignored. It is asked for before the tabs are walked
    // through, so a preview it left behind would show up there.
    Scene::Find<InventoryRodOption>()->PreviewFishingRod(999);
    for (const char* tab : {"Tabs/Rods", "Tabs/Bait", "Tabs/Boats"}) {
        Tap(tab);
        EXPECT_FALSE(IsShowing("Equip") || IsShowing("Equipped")) << tab;
    }
    EXPECT_TRUE(IsShowing(Localization::Translate("bag_no_boats")));
}

TEST_F(BagTest, EquipsBaitAndABoatWithButtonsThatATutorialCanFind) {
    DataPlayer::baits()[Bait::Worm] = 7;
    FactoryBoat::GetBoatDataByID("Sloop")->data().Unlock();
    StartGame();
    Open("Main/Bag");
    // The IDs of the two tabs are there once the bag opens. Those of an option and of its Equip
    // button are checked after the tab or the option has been opened.
    EXPECT_TRUE(IsRegistered("BagSlideBait") && IsRegistered("SlideBoatBagOption"));

    Open("Tabs/Bait");
    EXPECT_TRUE(IsShowing("7") && IsRegistered("BagFirstOptionBait"));
    // Opening the tab picks nothing, so there is no Equip button until Worm is tapped.
    EXPECT_FALSE(IsShowing("Equip"));
    Open("Worm");
    EXPECT_TRUE(IsRegistered("BagSlideBaitEquip"));
    Tap("Equip");
    EXPECT_EQ(DataPlayer::currentBaitData(), Bait::Worm);
    EXPECT_TRUE(IsShowing("x7") && IsShowing("Equipped"));

    Open("Tabs/Boats");
    Open("Sloop");
    EXPECT_TRUE(IsRegistered("BagSlideBoatFirstBoat") && IsRegistered("EquipBoatOnBag"));
    Tap("Equip");
    EXPECT_EQ(DataPlayer::currentBoatData(), "Sloop");
    EXPECT_TRUE(At("/HUD/Main/ItemBar/Slots/Boat").IsActive());
    // Kept at once, as the rod and the bait are, so that a game killed now still has the boat's slot.
    EXPECT_THAT(Files::Read(DataFolder() / "Kivrolib" / "Game.DataPlayer").value_or(""), testing::HasSubstr("Sloop"));
}

TEST_F(BagTest, HoldsAFishUpEvenOfALostSpeciesButNotWhileSwimming) {
    Bag("Perch");
    Bag("Dodo");
    StartGame();
    Open("Main/Bag");
    Tap("Tabs/Fish");
    EXPECT_TRUE(IsShowing("1.25 Kg"));
    // Run in order on one open bag: Perch is held up, Dodo takes its place, and a second tap on
    // Dodo puts it away again.
    const std::pair<const char*, State> taps[] = {
        {"Perch", State::HoldingFish}, {"Dodo", State::HoldingFish}, {"Dodo", State::Default}};
    for (const auto& [fish, state] : taps) {
        Tap(fish);
        EXPECT_EQ(player->state, state) << fish;
    }
    // Swimming is set directly, and a tap on a fish must not replace that state.
    player->SetPlayerState(State::Swimming);
    Tap("Perch");
    EXPECT_EQ(player->state, State::Swimming);
}

TEST_F(BagTest, ClosesWhenTheHudFades) {
    StartGame();
    Open("Main/Bag");
    // Without this, the last check would also pass if the bag had not opened at all.
    ASSERT_TRUE(Scene::Find<InventoryGUI>());
    player->mainGUI->FadeOut();
    RunSeconds(0.5);
    EXPECT_FALSE(Scene::Find<InventoryGUI>());
}

// Adds a stocked market to the fixture. OpenMarket fills the market and sales fields, so a test
// has to call it before using either.
class MarketTest : public InventoryTest {
protected:
    // With a Perch at 2.5, a Goby at 100 and a Carp at 3.5.
    void OpenMarket() {
        Bag("Perch", 2.5f);
        Bag("Goby", 100);
        Bag("Carp", 3.5f);
        StartGame();
        RunSeconds(3);
        // The subscription is tied to the player, so it has to come after StartGame. Each sale is
        // kept as a pair of coins paid and fish sold.
        Kivro::StaticBus<Mission_Event_FishSellInfor>::Subscribe(
            *player, [this](const auto& sale) { sales.emplace_back(sale.CoinAdd, sale.FishNumberSell); });
        Kivro::ViewHelper::PushAsync(FactoryPrefab::fishShop());
        RunSeconds(0.5);
        market = Scene::Find<FishShopGUI>();
    }

    // Waits for the ad card to come up and then, for up to 40 seconds, to go away by itself. A
    // failed ASSERT here leaves this helper but not the test that called it.
    void WatchAd() {
        ASSERT_TRUE(RunUntil(AdCard::IsUp));
        ASSERT_TRUE(RunUntil([] { return !AdCard::IsUp(); }, 40));
        RunSeconds(0.5);
    }

    // Turns false once the screen is destroyed, which the test that closes the market early relies
    // on.
    Ref<FishShopGUI> market;
    std::vector<std::pair<int, int>> sales;
};

TEST_F(MarketTest, SellsThePickedFishOnceAndSavesBothBlocks) {
    OpenMarket();
    // Halves go to the even number: 2.5 is shown as 2 and 3.5 as 4.
    EXPECT_TRUE(IsShowing("2 $") && IsShowing("4 $") && IsShowing("0/3"));
    EXPECT_TRUE(IsRegistered("SellFish") && IsRegistered("FirstOptionFishOnFishSellShop"));
    // The first Sell has nothing picked and must do nothing. Goby is tapped twice and so dropped
    // again, which leaves Carp and Perch: 4 + 2 = 6, or 12 when doubled.
    for (const char* name : {"Sell", "Carp", "Goby", "Perch", "Goby"}) Tap(name);
    EXPECT_TRUE(IsShowing("2/3") && IsShowing("6 $") && IsShowing("(12 $)"));

    const auto saved = [&](const char* block) { return Files::Read(DataFolder() / "Kivrolib" / block); };
    const auto cashBefore = saved("Game.DataPlayer");
    Tap("Sell");
    // The first tap has already sold the picked fish, so this one must add neither cash nor a
    // second event.
    Tap("Sell");
    EXPECT_EQ(DataPlayer::cash(), 6);
    EXPECT_THAT(BagNames(), ElementsAre("Goby"));
    EXPECT_THAT(sales, ElementsAre(std::pair(6, 2)));
    // No time is run between the sale and these reads, so the blocks have to be written as part of
    // the sale.
    EXPECT_NE(saved("Game.DataPlayer"), cashBefore);
    EXPECT_THAT(saved("Game.DataFishing").value(), testing::HasSubstr("Goby"));
    EXPECT_THAT(saved("Game.DataFishing").value(), testing::Not(testing::HasSubstr("Carp")));

    // The last card now stands for the first fish, and the screen closes under the flying coins.
    Tap("Goby");
    Tap("Sell");
    EXPECT_TRUE(IsShowing("0/0") && IsShowing(Localization::Translate("market_no_fish")));
    Tap("Close");
    RunSeconds(2);
    // The coins still arrive after the screen has closed: 6 + 100 = 106.
    EXPECT_EQ(DataPlayer::cash(), 106);
}

TEST_F(MarketTest, SelectAllPicksTheRestAndThenNone) {
    OpenMarket();
    Tap("Goby");
    // With one fish already picked, this adds the missing two instead of flipping each card: 100 +
    // 2 + 4 = 106. With all three picked, the same button clears them.
    Tap("Select all");
    EXPECT_TRUE(IsShowing("3/3") && IsShowing("106 $"));
    Tap("Select all");
    EXPECT_TRUE(IsShowing("0/3"));
    EXPECT_FALSE(IsShowing("106 $"));
}

// The SDK is not started here, so no ad can be had. The fish must stay both unsold and picked.
TEST_F(MarketTest, WithoutAnAdNothingIsSoldTwice) {
    OpenMarket();
    Tap("Goby");
    Tap("SellTwice");
    RunSeconds(1);
    EXPECT_EQ(DataPlayer::cash(), 0);
    EXPECT_TRUE(IsShowing("1/3"));
}

TEST_F(MarketTest, AWatchedAdDoublesTheSale) {
    Orvane::OrvaneSdk::InitOnStartup();
    OpenMarket();
    Tap("Goby");
    Tap("SellTwice");
    WatchAd();
    // The coins are doubled to 200, but the number of fish sold stays 1.
    EXPECT_THAT(sales, ElementsAre(std::pair(200, 1)));
    EXPECT_TRUE(IsShowing("0/2") && IsShowing("200 $"));
}

TEST_F(MarketTest, AWatchedAdPaysAfterTheScreenHasClosed) {
    Orvane::OrvaneSdk::InitOnStartup();
    OpenMarket();
    Tap("Goby");
    market->SellX2();
    // Closed with no frame run since the ad was asked for, so the payment cannot depend on the
    // screen still being there.
    market->GetComponent<Kivro::View>()->Close();
    WatchAd();
    EXPECT_FALSE(market);
    EXPECT_EQ(DataPlayer::cash(), 200);
    EXPECT_THAT(BagNames(), ElementsAre("Perch", "Carp"));
}

TEST_F(MarketTest, BothSellButtonsAtOncePayOnce) {
    Orvane::OrvaneSdk::InitOnStartup();
    OpenMarket();
    Tap("Goby");
    market->SellX2();
    // The plain sale takes the Goby while the ad is pending. When the ad ends there is nothing
    // left to double, so a single event of 100 is expected.
    market->SellChoosedFish();
    WatchAd();
    EXPECT_THAT(sales, ElementsAre(std::pair(100, 1)));
    EXPECT_THAT(BagNames(), ElementsAre("Perch", "Carp"));
}

TEST_F(MarketTest, TheSellingLessonOffersNoDoubleSale) {
    // Has to be set before the market opens, as the screen is checked right after that.
    DataMission::SetMissionChainDoing("MissionChain_1_2", {});
    OpenMarket();
    EXPECT_TRUE(IsShowing("Sell"));
    EXPECT_FALSE(IsShowing(Localization::Translate("market_sell_twice")));
}

using BestiaryTest = InventoryTest;

TEST_F(BestiaryTest, SortsByRarityFiltersByZoneAndHidesTheUndiscovered) {
    // A species added at run time must be listed like the built-in ones. It counts as discovered
    // along with Perch, so both sides of the name check get used.
    FishData imported;
    imported.fishName = "Newcomer";
    FactoryFish::UpdateFishData({imported});
    DataFishing::discoveredFish() = {{"Perch", 1}, {"Newcomer", 1}};
    StartGame();
    Open("Main/Bestiary");

    // Looked up afresh at each call, because a tap on a zone changes the list.
    const auto listed = [] { return At("/ViewContainer/Bestiary").GetComponentsInChildren<InventoryFishOptionItem>(); };
    const auto names = [&] {
        std::set<std::string> all;
        for (const auto& item : listed()) all.insert(item->fishName);
        return all;
    };
    // Equal rarities may stand next to each other in any order.
    EXPECT_TRUE(std::ranges::is_sorted(listed(), {}, [](const auto& item) { return item->rarity; }));
    for (const auto& item : listed()) {
        const bool isKnown = DataFishing::FishHaveBeenCaught(item->fishName);
        EXPECT_EQ(item->GetComponentInChildren<Text>()->GetText(), isKnown ? item->fishName : "???");
        EXPECT_EQ(item->GetTransform().Find("Tile/Icon")->GetComponent<Image>()->GetColor().a, isKnown ? 1 : 0.25f);
    }

    const auto& zones = FactoryMap::mapConfigs();
    for (auto it = zones.rbegin(); it != zones.rend(); ++it) {
        const auto& zone = *it;
        Tap(zone->Area);
        std::set<std::string> expected;
        // "All" is compared with the whole fish configuration, which takes in the Newcomer, and
        // the other zones with their own lists.
        for (const auto& species : zone->Area == "All" ? FactoryFish::fishConfigs() : zone->listFishs()) {
            expected.insert(species->fishName);
        }
        EXPECT_EQ(names(), expected) << zone->Area;
        // The names are compared as sets, which would hide a fish listed twice, so the number of
        // items is checked as well.
        EXPECT_EQ(listed().size(), expected.size());
    }
}

}  // namespace
