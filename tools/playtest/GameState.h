#pragma once

#include "host/content/Value.h"

namespace playtest {

// The answers to the commands `state` and `tables`.
host::Value DescribeState();
// What the player keeps for good: the finished chains, the rods and boats owned, the bait by kind, the treasure
// chests earned, as those still owed and those taken, and every fish won on the reel.
host::Value DescribeHoldings();
host::Value DescribeTables();

}  // namespace playtest
