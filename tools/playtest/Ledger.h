#pragma once

#include <string>

namespace playtest {

// Prints what the player keeps for good (finished chains, owned rods and boats, bait, treasure chests, fish won) as a
// line of JSON of its own, {"ledger": {...}, "caughtErrors": N}, at the end of every frame of the game scene that
// changed it, and flushes it at once. So a process that watches the game knows what the game had shown the player when
// it was killed.
class Ledger {
public:
    void Update();

private:
    std::string _last;
};

}  // namespace playtest
