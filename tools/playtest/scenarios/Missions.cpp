#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/fishing/FishingController.h"
#include "game/missions/DataMission.h"
#include "game/missions/MissionObject.h"
#include "game/screens/ProgressionManager.h"
#include "host/scene/Scene.h"
#include "host/storage/Preferences.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"
#include "playtest/Talker.h"

namespace playtest {
namespace {

using Game::DataMission;

constexpr const char* kFirstChain = "MissionChain_1_1";
constexpr const char* kPierEnd = "/GullHarbour/Markers/PierEnd";
// What the first chain pays for its fish.
constexpr int kCoins = 50;
constexpr int kWorms = 3;

// A newcomer's first chain: the harbourmaster offers it, the arrow leads to the end of the pier, which gives the rod,
// and the first fish pays coins and bait. The chain's row then leaves the list, and the next chain's takes its place.
class FirstChain {
public:
    explicit FirstChain(Playtest& game) : _game(game), _pilot(game), _angler(game) {}

    void Play() {
        // The chain's first step is taken from the harbourmaster, and has no row.
        _game.WaitUntil("the harbourmaster's offer",
                        [] { return host::Scene::Find<Game::MissionObject>() != nullptr; });
        Playtest::Expect(!IsShowing("First Cast"), "no row before the chain is taken");
        Talker(_game, _pilot).TakeUpOffer("/GullHarbour/Markers/Harbourmaster");
        ReadTheHint();
        WalkToThePierEnd();
        LandTheFirstFish();
        SeeTheNextChain();
        _game.report.Set("cash", Game::DataPlayer::cash());
    }

private:
    static bool IsShowing(std::string_view text) { return Playtest::Find(text).has_value(); }

    void ReadTheHint() {
        _game.WaitUntil("the first step's row", [] { return IsShowing("Walk to the pier's end"); });
        _game.Shot("first-step");
        _game.TapWhenReady("MissionRow");
        _game.WaitUntil(
            "the hint panel", [] { return Playtest::CanTap("MissionHint/Card/Close"); }, 2);
        _game.Shot("hint");
        _game.Tap("MissionHint/Card/Close");
        _game.WaitUntil(
            "the hint panel to close", [] { return !Playtest::CanTap("MissionHint/Card/Close"); }, 2);
    }

    void WalkToThePierEnd() {
        Playtest::Expect(!host::Preferences::Has(Game::ProgressionManager::kRodFunctionKey), "the rod slot to be shut");
        const host::Vec3 pierEnd = Pilot::PositionOf(kPierEnd);
        _pilot.GoTo(pierEnd + (_pilot.Position() - pierEnd) * 0.25f, 1);
        _game.Shot("pier");
        // Facing the sea already: the lesson that starts in the ring keeps the screen to itself.
        _pilot.Look(0);
        _pilot.WalkInto(kPierEnd);
        _game.WaitUntil(
            "the rod to be given", [] { return IsShowing("Land a fish (0/1)"); }, 2);
        _game.Shot("rod-given");
        Playtest::Expect(host::Preferences::Has(Game::ProgressionManager::kRodFunctionKey), "the rod slot to open");
        _game.Wait(1.5);
    }

    void LandTheFirstFish() {
        const int cash = Game::DataPlayer::cash();
        const size_t bag = Game::DataFishing::fishCought().size();
        // A fish that gets away is followed by another cast.
        while (Game::DataFishing::fishCought().size() == bag) {
            _angler.TakeRod();
            Playtest::Expect(_angler.Cast(), "the bobber to land in water");
            _angler.WaitForBite();
            _angler.Reel();
            _angler.WaitForOutcome();
        }
        _game.WaitUntil(
            "the chain to end", [] { return DataMission::CheckIdsMissionChainDone(kFirstChain); }, 2);
        _game.Wait(0.3);
        _game.Shot("rewards");
        Playtest::Expect(Game::DataPlayer::cash() == cash + kCoins, "the coins to be paid");
        Playtest::Expect(Game::DataPlayer::baits()[Game::Bait::Worm] == kWorms, "the worms to be given");
    }

    void SeeTheNextChain() {
        _game.WaitUntil(
            "the next chain's row", [] { return IsShowing("Land 2 more fish (0/2)"); }, 3);
        _game.Wait(1.5);
        _game.Shot("next-chain");
        Playtest::Expect(!IsShowing("First Cast") && !IsShowing("Land a fish (0/1)"),
                         "the first chain's row to be gone");
        Playtest::Expect(IsShowing("Market Day"), "the next chain to be listed");
    }

    Playtest& _game;
    Pilot _pilot;
    Angler _angler;
};

const Scenario kMissions("missions", [](Playtest& game) { FirstChain(game).Play(); });

}  // namespace
}  // namespace playtest
