#pragma once

#include "playtest/Angler.h"
#include "playtest/Playtest.h"

namespace playtest {

// Sees to what comes up over the game by itself, as a player meets it: a lesson that holds the screen is followed, a
// free buff is taken, a treasure is opened and whatever screen is left is closed.
class Unblocker {
public:
    Unblocker(Playtest& game, Angler& angler) : _game(game), _angler(angler) {}

    // Taps into the hole of every step of a lesson that has begun, and holds what must be held. A lesson in casting is
    // left to the angler, whose cast is what it teaches.
    void FollowLesson();
    // A lesson that holds the screen, other than the cast's, which the angler follows, or a screen that came up.
    static bool IsInterrupted();
    // A lesson is followed, a buff is taken while it is free, and whatever else is on the screen, or a buff that would
    // cost an ad, is closed.
    void Unblock();
    static bool IsScreenOpen();
    // What a purchase or a reward opened as well closes too, and a treasure is taken.
    void CloseScreens();

private:
    Playtest& _game;
    Angler& _angler;
};

}  // namespace playtest
