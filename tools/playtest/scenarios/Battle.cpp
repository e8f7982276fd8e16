/*
 * Plays three battles in a row against the rival through the referee of an instantiated battle
 * template. The referee reports each result through a callback that raises a tally, and the checks
 * compare these running totals, so the order of the battles matters. Each battle starts from the
 * same spot and ends with a reset that readies the referee for the next.
 */
#include "game/battle/AIFishingBattle.h"
#include "game/battle/FishingBattleControl.h"
#include "game/data/DataPlayer.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/player/Character.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using host::Vec3;
using State = Game::Player::PlayerState;

// Three battles with the rival of Coral Key: one forfeited, one won and one lost on points.
class Contest {
public:
    // Sets the battle up as a mission does.
    explicit Contest(Playtest& game)
        : _game(game),
          _pilot(game),
          _angler(game),
          _referee(*host::Assets::Load<host::Template>("templates/battle/Battle.yaml")
                        ->Instantiate()
                        .GetComponent<Game::FishingBattleControl>()) {
        // The callbacks write to this object's tallies, so it must stay where it is and outlive
        // the battles.
        _referee.InitFishingBattle(
            _pilot.GetPlayer().character->GetTransform(), [this] { ++_wins; }, [this] { ++_losses; });
    }

    void Play() {
        WalkToTheJetty();
        Forfeit();
        Win();
        LoseOnPoints();
    }

private:
    static Vec3 Spot() { return Pilot::PositionOf("/CoralKey/Markers/BattleSpot"); }

    void WalkToTheJetty() {
        _referee.ResetBattle();
        const Vec3 island = Pilot::PositionOf("/CoralKey");
        // Offsets from the island's origin, walked in this order as the legs of a path rather than
        // straight to the last.
        for (const Vec3& turn :
             {Vec3(5, 0, 0), Vec3(1, 0, -21), Vec3(-22, 0, -39), Vec3(-33, 0, -42), Vec3(-55, 0, -42)}) {
            _pilot.GoTo(island + turn);
        }
        _pilot.LookAt(Spot(), 8);
        _game.Shot("start-spot");
    }

    void Start() {
        // The player may still be on the spot from the battle before, so each start first goes 4
        // units to its right and then comes in to 1.
        _pilot.GoTo(Spot() + host::kRight * 4.0f);
        _pilot.GoTo(Spot() + host::kRight);
        _game.SitThroughAd();
        _game.TapWhenReady("Start");
        _game.Wait(0.5);
        Playtest::Expect(Playtest::Find("0/5").has_value(), "the score bars");
    }

    void Forfeit() {
        Start();
        _pilot.GoTo(Spot() + Vec3(12, 0, 1));
        // There is no wait here: by the time the walk ends the loss must have been counted and the
        // score taken down.
        Playtest::Expect(_losses == 1 && !Playtest::Find("0/5"), "walking away to lose at once");
        _referee.ResetBattle();
    }

    void Win() {
        Start();
        _pilot.Look(-95, 8);
        // One cast each round. A fish that gets away adds nothing, and the loop just casts again.
        while (_referee.PlayerScore() < 5) {
            // Looked at between casts, so a rival who gets to five first ends the scenario at the
            // next round.
            Playtest::Expect(_referee.NpcScore() < 5, "to beat the rival");
            // Not CatchFish: the winning fish is put away at once, which it would take for a miss.
            _angler.TakeRod();
            _angler.Cast();
            _angler.WaitForBite();
            _angler.Reel();
            _angler.WaitForOutcome();
            if (_referee.PlayerScore() == 3 && _pilot.GetPlayer().state == State::HoldingFish) _game.Shot("scores");
        }
        Finish("win", _wins, 1);
    }

    void LoseOnPoints() {
        Start();
        _pilot.Look(-80, 8);
        const auto& bobber = host::Scene::Find<Game::AIFishingBattle>()->Bobber();
        _game.WaitUntil("the rival to cast", [&] { return bobber.GetObject().IsActive() && bobber.canfishing; });
        _game.Wait(1);
        _game.Shot("rival-fishing");
        _game.WaitUntil(
            "the rival's first fish", [&] { return _referee.NpcScore() == 1; }, 600);
        _game.Wait(0.5);
        _game.Shot("rival-catch");
        // The first fish had a limit of 600 to itself; the other four share 3000, or 750 each.
        _game.WaitUntil(
            "the rival to win", [&] { return _referee.NpcScore() == 5; }, 3000);
        // Two, because the forfeit has already counted as the first loss.
        Finish("lose", _losses, 2);
    }

    // The tally is taken by reference because the callback may raise it during the wait below; a
    // copy would keep its old value and the wait could not end.
    void Finish(std::string_view banner, const int& tally, int expected) {
        _game.Wait(0.9);
        _game.Shot(banner);
        _game.WaitUntil("the result to be reported", [&] { return tally == expected; });
        _referee.ResetBattle();
    }

    Playtest& _game;
    Pilot _pilot;
    Angler _angler;
    Game::FishingBattleControl& _referee;
    int _wins = 0;
    int _losses = 0;
};

void StartOnCoralKey() {
    GiveTheRod();
    Game::DataPlayer::SetCurrentIsland("Coral Key");
}

const Scenario kBattle("battle", [](Playtest& game) { Contest(game).Play(); }, {.prepare = StartOnCoralKey});

}  // namespace
}  // namespace playtest
