#pragma once

#include "game/data/Fwd.h"

namespace host {
class Transform;
}

namespace Game {

class Character;
class FishingStreak;

// How the computer's anglers show a catch and talk about it. They all speak English.
class ShowOff {
public:
    static void HoldUp(Character& character, const FishData& fish);
    static void Remark(FishingStreak& label, const FishData& fish);
    // A remark that, for a Legendary fish or better, the anglers around hear of.
    static void Boast(FishingStreak& label, const FishData& fish, host::Transform& angler);
    // About somebody else's big catch.
    static void Exclaim(FishingStreak& label);
};

}  // namespace Game
