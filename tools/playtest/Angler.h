#pragma once

#include "game/data/CaughtFish.h"
#include "game/player/Player.h"
#include "playtest/Playtest.h"

namespace playtest {

// Fishes as a person would: one finger on the cast and reel buttons, and eyes on the gauges. Walk the player to the
// water and face it first.
class Angler {
public:
    // Once the game scene runs.
    explicit Angler(Playtest& game);

    // The whole of it, from taking the rod to a fish in the bag, which it answers. After a chest or a lost fish it
    // casts again.
    Game::CaughtFish CatchFish(float force = 0.95f);
    // Opens a landed chest's screen and takes what it holds, once and without an ad, and so with every other chest
    // owed, which come up in turn.
    void TakeTreasure();

    // Does nothing if it is in hand.
    void TakeRod();
    // Holds the cast button until the gauge has risen this far, from 0 to 1.
    void Aim(float force);
    // Lets go, and answers whether the bobber came down in water.
    bool Release();
    bool Cast(float force = 0.95f);
    // Until a fish bites, and a person's reaction time after that.
    void WaitForBite();
    // Keeps the bar on the fish until the fight ends, or for so long.
    void Reel(double mostSeconds = 120);
    // Keeps the bar off the fish until it gets away.
    void LetItGo();
    // Until the catch is in the hands or, after a loss, the rod is ready again. A landed chest's treasure is taken.
    void WaitForOutcome();

    bool IsReeling() const;

private:
    // Where the fish is on the track, and how far to the right of the bar.
    static float FishPosition();
    static float FishLead();
    // Where a held reel takes it, and stops.
    static bool IsBarAtRightEnd();
    void Fight(const std::function<bool()>& shouldHold, double mostSeconds);

    Playtest& _game;
    host::Ref<Game::Player> _player;
};

}  // namespace playtest
