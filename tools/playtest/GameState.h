#pragma once

#include "host/content/Value.h"

namespace playtest {

// The answers to the commands `state` and `tables`.
host::Value DescribeState();
// What the player keeps for good: the finished chains, the rods and boats owned, and the bait by kind.
host::Value DescribeHoldings();
host::Value DescribeTables();

}  // namespace playtest
