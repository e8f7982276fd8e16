/*
 * Plays the trade loop from catch to purchase through taps and keys, then compares the game's own
 * data with what the trade should have left. A fresh run goes through fishing, selling, buying and
 * equipping in that order, since each step spends or uses what the one before it left. Fresh and
 * resumed runs then share the same checks and the same final walk with a fish in hand. Little is
 * kept between steps here: cash, bait and bag are read from the game's data each time they are
 * needed.
 */
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataRod.h"
#include "game/data/DisplayNames.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingController.h"
#include "game/screens/Formats.h"
#include "game/screens/InventoryFishOptionItem.h"
#include "host/core/Math.h"
#include "host/input/Input.h"
#include "host/ui/RectTransform.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using Game::Bait;
using Game::DataPlayer;
using host::Key;

constexpr const char* kRod = "Bamboo Rod";
// The rod, a pack of insects and a pack of worms.
constexpr int kBudget = 250 + 20 + 35;
constexpr int kPack = 5;
constexpr size_t kMostFish = 60;

// Catches fish, sells all but one, buys bait and a rod, equips them and holds the last fish. On a data folder in which
// that has been done, it checks instead that everything is still there.
class Market {
public:
    explicit Market(Playtest& game) : _game(game), _pilot(game) {}

    void Play() {
        // The unlocked rod is the mark of a finished earlier run. It is read before BuyTackle can
        // unlock it, so the report tells how this run began.
        const bool isResumed = Game::DataRod::Get(kRod).isUnlocked();
        if (!isResumed) {
            CatchEnough();
            SellAllButTheFirst();
            BuyTackle();
            EquipFromTheBag();
        }
        CheckBelongings();
        HoldFishFromTheBag();

        _game.report.Set("resumed", isResumed);
        _game.report.Set("cashLeft", DataPlayer::cash());
        _game.report.Set("keptFish", fmt::format("{}, {} Kg", Bag().front().fishName, Bag().front().weight));
    }

private:
    static const std::vector<Game::CaughtFish>& Bag() { return Game::DataFishing::fishCought(); }

    // In whole coins, as the market adds up its prices.
    static int WorthOfAllButTheFirst() {
        // Rounded once, after the sum: two fish at 10.4 give 20.8 and so 21, where rounding each
        // would give 20. An empty bag or a single fish is worth 0.
        double worth = 0;
        for (size_t i = 1; i < Bag().size(); ++i) worth += Bag()[i].price;
        return host::RoundToInt(worth);
    }

    // Screens take a moment to come and go.
    void Tap(std::string_view name) {
        _game.SitThroughAd();
        _game.TapWhenReady(name);
        _game.Wait(0.5);
    }

    void Press(Key key) {
        _game.SitThroughAd();
        _game.PressKey(key);
        _game.Wait(0.6);
    }

    // Cash already in hand is not counted, so the sale alone covers the budget. The loop needs at
    // least two fish, as the first adds nothing, and fails once the bag holds kMostFish and still
    // falls short.
    void CatchEnough() {
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/PierEnd"));
        Angler angler(_game);
        while (WorthOfAllButTheFirst() < kBudget) {
            Playtest::Expect(Bag().size() < kMostFish, "a bagful of fish to pay for the first rod");
            angler.CatchFish();
        }
        _game.report.Set("fishForTheRod", static_cast<int>(Bag().size()) - 1);
    }

    // Ends with the stall's own screen up, so callers can tap its controls straight away.
    void VisitKeeper(const std::string& stall) {
        _pilot.WalkUpToKeeper(stall);
        _game.Wait(1);
        _game.Shot(stall + "-keeper");
        Tap("Talk");
        _game.Wait(1.5);
        _game.Shot(stall + "-greeting");
        Press(Key::E);
    }

    void SellAllButTheFirst() {
        // Worked out before the sale empties the bag. With 10 coins and fish at 90, 150 and 160,
        // the first is kept and 320 is due.
        const int due = DataPlayer::cash() + WorthOfAllButTheFirst();
        VisitKeeper("FishMarket");
        Tap("Select all");
        TapFirstFish();
        _game.Shot("selling");
        Tap("Offers/Sell");
        _game.Wait(2);
        Playtest::Expect(Bag().size() == 1 && DataPlayer::cash() == due, "the picked fish to be sold at their worth");
        Press(Key::Escape);
    }

    // Several fish may share its name, so the finger goes by its place.
    void TapFirstFish() {
        const auto card = host::Scene::Find<Game::InventoryFishOptionItem>();
        host::Input::FingerDown(0, host::RectTransform::Of(*card).ScreenRect().Center());
        // A frame between press and release lets the game see the finger down before it goes up.
        _game.RunFrame();
        host::Input::FingerUp(0);
        _game.RunFrame();
    }

    // A drag that starts on a buy button must scroll the list and buy nothing.
    void ScrollUpFrom(std::string_view name) {
        constexpr int kSteps = 20;
        constexpr float kPixelsPerStep = 8;
        const host::Vec2 start = Playtest::CenterOf(name);
        host::Input::FingerDown(0, start);
        for (int step = 1; step <= kSteps; ++step) {
            // Measured from the start and not from the last step, so the drag ends exactly 20 * 8
            // = 160 pixels away.
            host::Input::FingerMove(0, start + host::Vec2(0, step * kPixelsPerStep));
            _game.RunFrame();
        }
        _game.Wait(0.3);
        host::Input::FingerUp(0);
        _game.Wait(0.3);
    }

    void BuyTackle() {
        // From 320 coins, 15 must remain. Had the drag bought a second pack at 20, the check below
        // would fail.
        const int left = DataPlayer::cash() - kBudget;
        VisitKeeper("TackleShop");
        Tap("250 $");
        _game.Shot("rods");
        Tap("Tabs/Bait");
        Tap("20 $");
        _game.Shot("bait");
        ScrollUpFrom("20 $");
        Tap("35 $");
        Playtest::Expect(DataPlayer::cash() == left, "each purchase to be paid once");
        Playtest::Expect(DataPlayer::currentBaitData() == Bait::Worm, "the bait bought last to be on the hook");
        Tap("Panel/Close");
    }

    void EquipFromTheBag() {
        Press(Key::B);
        // Ending on the new rod after the other one makes its Equip a real change, even if it was
        // in use already.
        for (const char* rod : {"Driftwood Rod", kRod}) {
            Tap(rod);
            Tap("Equip");
            Playtest::Expect(DataPlayer::currentRodData() == rod, "the picked rod to be equipped");
        }
        Tap("Tabs/Bait");
        Tap("Insect");
        Tap("Equip");
        Press(Key::Escape);
    }

    void CheckBelongings() {
        _game.Wait(1);
        Playtest::Expect(host::Scene::Find<Game::FishingController>()->curRodData()->rodName == kRod,
                         "the new rod to be in use");
        // A treasure chest on the way may have added a little bait of its own.
        std::map<Bait, int> bait = DataPlayer::baits();
        // The map is a copy, so looking up a bait that is missing adds a zero here and not to the
        // player's data.
        const bool hasPacks = bait[Bait::Insect] >= kPack && bait[Bait::Worm] >= kPack;
        Playtest::Expect(hasPacks && DataPlayer::currentBaitData() == Bait::Insect,
                         "two packs of bait, with the insects on the hook");
        Playtest::Expect(Bag().size() == 1, "only the fish that was kept to be in the bag");
        Playtest::Expect(Playtest::Find(Game::CashText(DataPlayer::cash())) &&
                             Playtest::Find(fmt::format("x{}", bait[Bait::Insect])),
                         "the HUD to show the cash and the bait");
    }

    void HoldFishFromTheBag() {
        const auto isHolding = [&] { return _pilot.GetPlayer().state == Game::Player::PlayerState::HoldingFish; };
        // A fish already in hand would let the last check pass without the bag, so it is put away
        // first.
        if (isHolding()) Press(Key::Digit1);
        Tap("Main/Bag");
        Tap("Tabs/Fish");
        Playtest::Expect(!isHolding(), "the hands to be free of fish");
        Tap(Game::FishDisplayName(Bag().front().fishName));
        Press(Key::Escape);
        Playtest::Expect(isHolding(), "the player to hold the fish");
        _game.Shot("holding");
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/Square"));
    }

    Playtest& _game;
    Pilot _pilot;
};

// Every run builds its own Market, so a resumed run knows only what the game's data tells it.
const Scenario kMarket("market", [](Playtest& game) { Market(game).Play(); }, {.prepare = SetTheStoryAside});

}  // namespace
}  // namespace playtest
