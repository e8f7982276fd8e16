#pragma once

#include "game/data/UnlockBlock.h"

namespace Game {

// The saved state of each species.
class DataFish : public UnlockBlock<DataFish> {};

}  // namespace Game
