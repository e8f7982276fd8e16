#pragma once

#include "playtest/Playtest.h"

namespace playtest {

// Plays by commands on standard input until that ends, and answers each with one line of JSON.
// A command that cannot be carried out is answered with "ok": false and an "error", and the game goes on.
void RunConsole(Playtest& game);

}  // namespace playtest
