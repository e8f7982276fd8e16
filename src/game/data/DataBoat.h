#pragma once

#include "game/data/UnlockBlock.h"

namespace Game {

// Which boats the player owns. None of these operations saves.
class DataBoat : public UnlockBlock<DataBoat> {
public:
    static void Set(const std::string& key) { Get(key); }
    static bool CheckBought(const std::string& key) { return CheckExist(key) && Get(key).isUnlocked(); }
    static void BuyBoat(const std::string& key) { Get(key).Unlock(); }
};

}  // namespace Game
