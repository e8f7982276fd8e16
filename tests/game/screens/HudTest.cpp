/*
 * Checks what the HUD shows and how it takes taps: cash, item bar, bait slot, fading and the boat
 * pad. The bar draws from the saved bag and bait, and it is brought up to date by cash changes and
 * by the refresh event. Tests therefore change the data first, then trigger one of these, and then
 * look at the slots and at the player's state.
 */
#include "game/boats/BoatManager.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/Events.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryFish.h"
#include "game/fishing/FishingController.h"
#include "game/screens/Formats.h"
#include "game/screens/MainGUI.h"
#include "game/screens/SystemGUI.h"
#include "game/screens/TabInventoryItem.h"
#include "game/screens/TreasureChestView.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/ui/Inspection.h"
#include "host/ui/RectTransform.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;
using State = Player::PlayerState;

namespace {

class HudTest : public GameTest {
protected:
    // Writes to the saved list alone. Before the start the bar picks it up by itself; later on an
    // event has to follow.
    static void Bag(float weight) {
        DataFishing::fishCought().push_back({.fishName = FactoryFish::fishConfigs()[0]->fishName, .weight = weight});
    }

    static bool IsSelected(const std::string& slot) {
        return At("/HUD/Main/ItemBar/Slots/" + slot).GetComponent<TabInventoryItem>()->isChoosed;
    }
};

TEST(FormatCashTest, AbbreviatesFromAHundredThousand) {
    // The unit is chosen before rounding, so 999,999 gives "1000 K" and not "1 M". The last case
    // is the largest int.
    const std::pair<int, std::string> cases[] = {{99'999, "99999"},       {100'000, "100 K"},      {123'456, "123.5 K"},
                                                 {999'999, "1000 K"},     {1'000'000, "1 M"},      {1'500'000, "1.5 M"},
                                                 {999'999'999, "1000 M"}, {2'147'483'647, "2.1 B"}};
    for (const auto& [cash, text] : cases) EXPECT_EQ(FormatCash(cash), text);
}

TEST_F(HudTest, CashLabelAlwaysEndsOnTheTrueTotal) {
    StartGame();
    DataPlayer::CashUpdate(4000);
    RunSeconds(0.3);
    // The label counts towards its new value, so shortly after the change it shows neither the
    // start nor the end.
    EXPECT_FALSE(IsShowing("0 $") || IsShowing("4000 $"));
    // 4000 + 119,456 = 123,456, shown as 123.5 K. Taking 23,457 away leaves 99,999, the largest
    // total that is written out in full.
    DataPlayer::CashUpdate(119'456);
    RunSeconds(1);
    EXPECT_TRUE(IsShowing("123.5 K $"));

    DataPlayer::CashUpdate(-23'457);
    RunSeconds(0.2);
    // Shortly after the loss the count is still above 99,999, so it has to use the short form on
    // its way down too.
    EXPECT_TRUE(std::ranges::any_of(InspectCanvas(), [](const auto& label) { return label.text.ends_with(" K $"); }));
    RunSeconds(1);
    EXPECT_TRUE(IsShowing("99999 $"));
}

TEST_F(HudTest, SlotsSwitchBetweenTheRodAFishAndEmptyHands) {
    GiveTheRod();
    Bag(0.37f);
    Bag(12.9f);
    StartGame();
    // Light fish are rounded to one decimal, so 0.37 becomes 0.4; heavier ones lose their
    // fraction, so 12.9 becomes 12.
    EXPECT_TRUE(IsShowing("0.4 Kg") && IsShowing("12 Kg"));

    // The taps build on each other. Fish3 is empty, so tapping it changes nothing and Fish2 stays
    // in hand; the next tap on Fish2 then puts it away, as a second tap on Rod does.
    const std::tuple<std::string, State, bool> taps[] = {
        {"Rod", State::Fishing, true},    {"Fish2", State::HoldingFish, true}, {"Fish3", State::HoldingFish, false},
        {"Fish2", State::Default, false}, {"Rod", State::Fishing, true},       {"Rod", State::Default, false}};
    for (const auto& [slot, state, isSelected] : taps) {
        Tap("Slots/" + slot);
        EXPECT_EQ(player->state, state) << slot;
        EXPECT_EQ(IsSelected(slot), isSelected) << slot;
    }

    // A sale takes the fish out of the hands and off the bar.
    Tap("Slots/Fish1");
    DataFishing::fishCought().clear();
    // Clearing the list tells nobody. The cash change is what makes the bar look at the bag again
    // and empty the hands.
    DataPlayer::CashUpdate(10);
    EXPECT_EQ(player->state, State::Default);
    EXPECT_FALSE(IsShowing("0.4 Kg"));
}

TEST_F(HudTest, NewestCatchInHandIsMarkedOnlyWhileItHasASlot) {
    constexpr int kFishSlots = 12;
    // Eleven catches leave one slot free, which the twelfth takes in the first pass.
    for (int fish = 1; fish < kFishSlots; ++fish) Bag(static_cast<float>(fish));
    StartGame();
    // The twelfth catch has the last slot; the thirteenth has none, and nothing is marked.
    for (const bool hasSlot : {true, false}) {
        player->SetPlayerState(State::HoldingFish, &DataFishing::fishCought().back());
        // The catch is bagged after the player has a fish in hand, so the refresh below has to
        // move the mark to the new last entry or drop it.
        Bag(20);
        Kivro::StaticBus<Event_Fishing_Refresh_List_Fish>::Post();
        for (int slot = 1; slot <= kFishSlots; ++slot) {
            EXPECT_EQ(IsSelected(fmt::format("Fish{}", slot)), hasSlot && slot == kFishSlots) << slot;
        }
    }
}

TEST_F(HudTest, BaitSlotEmptiesWithTheLastBaitAndFillsWithTheNextPack) {
    const std::shared_ptr<BaitData>& worm = FactoryBait::baitConfigs().at(static_cast<size_t>(Bait::Worm));
    DataPlayer::baits()[Bait::Worm] = 1;
    DataPlayer::EquipBait(Bait::Worm);
    StartGame();
    EXPECT_TRUE(IsShowing("x1"));

    DataPlayer::UseBait(Bait::Worm);
    Kivro::StaticBus<Event_Fishing_Refresh_List_Fish>::Post();
    // Looking for x0 as well makes sure that the slot is emptied and does not go on showing a
    // count of none.
    EXPECT_FALSE(IsShowing("x1") || IsShowing("x0"));

    // This raises the stored count only; equipping the bait is what fills the slot again.
    DataPlayer::IncreaseBaitCount(*worm, 5, /*free=*/true);
    Scene::Find<FishingController>()->EquipNewBait(worm);
    EXPECT_TRUE(IsShowing("x5"));
}

TEST_F(HudTest, RodSlotStaysMarkedWhileTheBarIsRefreshed) {
    GiveTheRod();
    StartGame();
    Tap("Slots/Rod");
    DataPlayer::CashUpdate(10);
    Kivro::StaticBus<Event_Fishing_Refresh_List_Fish>::Post();
    EXPECT_TRUE(IsSelected("Rod"));

    // The rod is put away now, and the refresh that follows must not bring its mark back.
    Tap("Slots/Rod");
    DataPlayer::CashUpdate(10);
    EXPECT_FALSE(IsSelected("Rod"));
}

TEST_F(HudTest, SwimmerCannotTakeAnythingOut) {
    Bag(1);
    StartGame();
    // Below the water the player swims, and a tap on either slot must leave that state as it is.
    Teleport({60, -1.5f, 60});
    Tap("Slots/Rod");
    Tap("Slots/Fish1");
    EXPECT_EQ(player->state, State::Swimming);
}

TEST_F(HudTest, CollapsedBarLeavesTheRegistryAndOpensAgainForATutorial) {
    StartGame();
    const RectTransform& bar = *At("/HUD/Main/ItemBar").GetComponent<RectTransform>();
    const float width = bar.Size().x;
    Tap("ItemBarArrow");
    RunSeconds(0.5);
    EXPECT_EQ(bar.Size().x, 0);
    // A slot that cannot be seen must not be found by its id, or a lesson could point at a button
    // that is not there.
    EXPECT_FALSE(IDButtonManager::instance()->CheckIDBtnExist("ItemRod"));

    player->mainGUI->LockScroll();
    // ResetScroll comes while the bar is still opening and must not stop it halfway; the full
    // width is checked after the move has ended.
    RunSeconds(0.2);
    player->mainGUI->ResetScroll();
    RunSeconds(0.6);
    EXPECT_EQ(bar.Size().x, width);
    EXPECT_TRUE(IDButtonManager::instance()->CheckIDBtnExist("ItemRod"));

    // A lesson that starts while the bar is still collapsing has it open again.
    Tap("ItemBarArrow");
    // A tenth of a second into the collapse, the opening has to win over the move already running.
    RunSeconds(0.1);
    player->mainGUI->LockScroll();
    RunSeconds(0.6);
    EXPECT_EQ(bar.Size().x, width);
    EXPECT_TRUE(IDButtonManager::instance()->CheckIDBtnExist("ItemRod"));
}

TEST_F(HudTest, HudHoldsTheChestsScreenForAButtonToOpen) {
    StartGame();
    Scene::Find<SystemGUI>()->OpenTreasure();
    EXPECT_TRUE(RunUntil([] { return bool(Scene::Find<TreasureChestView>()); }));
}

TEST_F(HudTest, FadedHudTakesNoTouches) {
    StartGame();
    // The button's place is looked up before the fade, so the finger goes down exactly where a
    // visible HUD would have taken the touch.
    const Vec2 settings = CenterOf("Main/Settings");
    const Quat view = At("/CameraRig").GetTransform().Rotation();
    player->mainGUI->FadeOut();
    RunSeconds(0.3);
    Input::FingerDown(0, settings);
    RunFrames();
    Input::FingerMove(0, settings - Vec2(100, 0));
    RunFrames(2);
    // A turn of more than 5 degrees shows that the drag went through the faded button and reached
    // the camera.
    EXPECT_GT(Angle(view, At("/CameraRig").GetTransform().Rotation()), 5);
}

// The jump button and the boat pad come and go with the player's state, and a screen may hold both at once: none of
// the pad's parts, its speed readout among them, lies over the jump button at any shape of screen.
TEST_F(HudTest, BoatPadKeepsClearOfTheJumpButton) {
    StartGame();
    // The pad is switched on without a boat, which puts it on the screen together with the jump
    // button.
    Scene::Find<BoatManager>()->TurnUIControlBoat(true);
    RunFrames(2);
    const RectTransform& jump = RectTransform::Of(At("/HUD/Jump").GetTransform());
    // The sizes are 16:9, 4:3 and a very wide 21:9, since parts tied to different edges move
    // closer or apart with the shape.
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2520, 1080)}) {
        Screen::Resize(size);
        // The layout needs to follow the new size before any rectangles are read.
        RunFrames(2);
        for (const char* part : {"Speed", "Forward", "Back", "Left", "Right"}) {
            const Rect rect =
                RectTransform::Of(At(fmt::format("/HUD/BoatPad/Controls/{}", part)).GetTransform()).ScreenRect();
            const Vec2 overlap = rect.Intersection(jump.ScreenRect()).size;
            // Two rectangles overlap only if they do so in both directions, so the smaller side
            // decides: 0 by 80 merely touches and passes. Half a pixel is allowed for rounding.
            EXPECT_LE(std::min(overlap.x, overlap.y), 0.5f) << part << " at " << size.x << "x" << size.y;
        }
    }
}

}  // namespace
