#include "game/data/DataFishing.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingRodTarget.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using Game::DataFishing;
using State = Game::Player::PlayerState;

// From the splash to when the fish's shadow has come up to the bobber.
constexpr double kShadowSeconds = 4.6;

// Fishing from the end of the pier, with a picture of every stage.
class PierFishing {
public:
    explicit PierFishing(Playtest& game) : _game(game), _pilot(game), _angler(game), _player(_pilot.GetPlayer()) {}

    // Casts onto land, lands a fish and loses one.
    void PlayFirstCatch() {
        CastOntoLand();
        WalkToThePierEnd();
        LandAFish();
        LoseAFish();
    }

    // The eleventh fish is an Epic, which is revealed before it is pulled in.
    void PlayFirstEpic() {
        WalkToThePierEnd();
        for (int i = 0; i < 10; ++i) {
            Playtest::Expect(_angler.CatchFish().rality <= Game::FishRarity::Rare, "no Epic among the first ten");
        }
        LandAFish();
        Playtest::Expect(DataFishing::fishCought().back().rality == Game::FishRarity::Epic, "an Epic fish");
    }

private:
    void CastOntoLand() {
        _pilot.Look(180);
        _angler.TakeRod();
        Playtest::Expect(!_angler.Cast(0.1f), "the bobber to come down on land");
        _game.Wait(0.4);
        Playtest::Expect(Playtest::Find("Oops! There's no water here. Try another spot!").has_value(), "a toast");
        _game.Shot("on-land");
        _angler.WaitForOutcome();
        Playtest::Expect(_player.state == State::Fishing, "the rod to stay in hand");
        _pilot.Look(0);
    }

    void WalkToThePierEnd() { _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/PierEnd")); }

    // With a picture of every stage. A chest that comes up in a fish's place is opened, and the rod cast again.
    void LandAFish() {
        constexpr int kMostCasts = 8;
        const size_t inBag = DataFishing::fishCought().size();
        for (int cast = 0; cast < kMostCasts && DataFishing::fishCought().size() == inBag; ++cast) CastAndReel();
        Playtest::Expect(_player.state == State::HoldingFish && DataFishing::fishCought().size() == inBag + 1,
                         "a fish in the hands and in the bag");
        ShotAfter(0.3, "result");
        ShotAfter(2, "holding");
    }

    void CastAndReel() {
        _angler.TakeRod();
        ShotAfter(0.6, "rod-in-hand");
        _angler.Aim(0.94f);
        _game.Shot("aiming");
        Playtest::Expect(_angler.Release(), "the bobber to land in water");
        _game.report.Set("castMetres", CastLength());
        ShotAfter(0.25, "splash");
        // The fish's shadow nears the bobber, unless one bites first.
        for (double waited = 0; waited < kShadowSeconds && !_angler.IsReeling(); waited += Playtest::kFrameSeconds)
            _game.RunFrame();
        _game.Shot("shadow");
        _angler.WaitForBite();
        _angler.Reel(0.6);
        _game.Shot("bite");
        _angler.Reel(3);
        _game.Shot("reeling");
        _angler.Reel();
        while (_player.fishing->isFishing()) ShotAfter(0.45, "landing");
        _angler.WaitForOutcome();
    }

    void LoseAFish() {
        _angler.TakeRod();
        Playtest::Expect(_angler.Cast(0), "the lightest cast to clear the pier");
        _game.report.Set("lightCastMetres", CastLength());
        _angler.WaitForBite();
        _angler.LetItGo();
        ShotAfter(0.8, "lost");
        _angler.WaitForOutcome();
        Playtest::Expect(DataFishing::streak() == 0 && DataFishing::fishCought().size() == 1, "the fish to be lost");
        Playtest::Expect(Playtest::CanTap("CastButton"), "the rod to be ready again");
    }

    float CastLength() const {
        return glm::distance(_player.fishing->Bobber().GetTransform().Position(), _pilot.Position());
    }

    void ShotAfter(double seconds, std::string_view name) {
        _game.Wait(seconds);
        _game.Shot(name);
    }

    Playtest& _game;
    Pilot _pilot;
    Angler _angler;
    Game::Player& _player;
};

const Scenario kFirstCatch("first-catch", [](Playtest& game) { PierFishing(game).PlayFirstCatch(); },
                           {.prepare = SetTheStoryAside});
const Scenario kFirstEpic("first-epic", [](Playtest& game) { PierFishing(game).PlayFirstEpic(); },
                          {.prepare = SetTheStoryAside});

}  // namespace
}  // namespace playtest
