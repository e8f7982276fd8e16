/*
 * Plays one unbroken trip around the island and the sea as the "explore" scenario, taking a
 * picture at the main stages. The stages share one player and one pilot, and most begin where the
 * one before left off, so their order matters: the jump needs the pier underfoot and the dive
 * needs the player already swimming. Each stage steers through the pilot, waits on the player's
 * own state or position, then checks the result.
 */
#include "game/player/Character.h"
#include "game/world/Island.h"
#include "host/physics/CharacterMotor.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using host::Vec3;
using State = Game::Player::PlayerState;

// Walks down the pier, jumps, swims, dives, climbs out at the beach, drowns far out at sea and comes back to life.
class Explore {
public:
    explicit Explore(Playtest& game) : _game(game), _pilot(game), _player(_pilot.GetPlayer()) {}

    void Play() {
        Playtest::Expect(IsAtSpawnPoint(), "the player to start at the spawn point");
        _game.Shot("spawn");
        WalkDownThePier();
        Jump();
        SwimOffThePier();
        Dive();
        ClimbOutAtTheBeach();
        DrownAtSea();
        _game.Shot("respawned");
    }

private:
    // Serves both as the starting check and as the sign that a respawn has happened, so anywhere
    // within half a unit of the marker counts.
    bool IsAtSpawnPoint() const {
        return glm::distance(_pilot.Position(), Pilot::PositionOf("/GullHarbour/Markers/Spawn")) < 0.5f;
    }
    bool IsOnTheGround() const { return _player.character->motor->Ground().isStable; }

    void WalkDownThePier() {
        _pilot.Steer(host::kForward);
        _game.Wait(1);
        _game.Shot("running");
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/PierEnd"), 0.5f, 5);
        Playtest::Expect(IsOnTheGround() && _pilot.Position().y > 1, "the player to stand on the pier");
    }

    void Jump() {
        // The height is taken before the tap because the jump is measured from the deck: from a
        // deck at 2, the player must pass 3.3. Waiting for that rise first also keeps the landing
        // check below from passing while the player has yet to leave the ground.
        const float deck = _pilot.Position().y;
        _game.Tap("Jump");
        _game.WaitUntil(
            "the player to jump", [&] { return _pilot.Position().y > deck + 1.3f; }, 1);
        _game.Shot("jumping");
        _game.WaitUntil(
            "the player to land", [&] { return IsOnTheGround(); }, 1);
    }

    void SwimOffThePier() {
        _pilot.Steer(host::kForward);
        _game.WaitUntil(
            "the player to swim", [&] { return _player.state == State::Swimming; }, 3);
        _pilot.Look(70);
        _pilot.Steer(host::kRight);
        _game.Wait(3);
        // Swimming alone must not start the breath bar; the dive later expects the same check to
        // be true.
        Playtest::Expect(!Pilot::IsHoldingBreath(), "a fall from the pier to leave the head above water");
        _game.Shot("swimming");
    }

    void Dive() {
        _pilot.Look(90, 50);
        _pilot.Steer(host::kRight);
        _game.WaitUntil(
            "the player to dive", [&] { return _pilot.Position().y < -4.5f; }, 5);
        _pilot.Look(90, 5);
        _game.Wait(0.5);
        Playtest::Expect(Pilot::IsHoldingBreath(), "the breath bar to show under water");
        _game.Shot("diving");
        _pilot.ReleaseStick();
        _pilot.Look(270);
        _pilot.Surface();
    }

    void ClimbOutAtTheBeach() {
        // The approach has two legs: along x at the current z, then in to the beach. With the
        // marker at x 10, z 20, they end at x 24 and then at x 10, z 23.
        const Vec3 beach = Pilot::PositionOf("/GullHarbour/Markers/Beachgoer") + Vec3(0, 0, 3);
        _pilot.GoTo({beach.x + 14, 0, _pilot.Position().z});
        _pilot.GoTo(beach);
        _game.Wait(0.5);
        Playtest::Expect(_player.state == State::Default && IsOnTheGround(), "the swimmer to walk out at the beach");
        _game.Shot("beach");
    }

    void DrownAtSea() {
        _pilot.SwimTo({5, 0, 43});
        _pilot.SwimTo({24, 0, 45});
        _pilot.Steer({1, 0, 1});
        // The island has to be cleared first, since the check after the respawn relies on it being
        // set again.
        _game.WaitUntil(
            "the player to leave the island", [&] { return !_player.currentIsland; }, 30);
        _pilot.Look(45, 50);
        _pilot.Steer({1, 0, 1});
        _game.Wait(2);
        _pilot.ReleaseStick();
        _pilot.Look(0);
        _game.WaitUntil(
            "the player to drown", [&] { return _player.dead.IsRunning(); }, 20);
        _game.WaitUntil(
            "the player to respawn", [&] { return IsAtSpawnPoint(); }, 4);
        _game.Wait(1);
        Playtest::Expect(_player.state == State::Default && _player.currentIsland,
                         "the player to be back on the island");
        // A short walk shows that the player can be steered again after coming back.
        _pilot.GoTo(_pilot.Position() + Vec3(0, 0, 4), 0.5f, 3);
    }

    Playtest& _game;
    // Must stay declared before the player reference, which is initialised from it.
    Pilot _pilot;
    Game::Player& _player;
};

const Scenario kExplore("explore", [](Playtest& game) { Explore(game).Play(); });

}  // namespace
}  // namespace playtest
