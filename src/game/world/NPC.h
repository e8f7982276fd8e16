#pragma once

#include "game/data/Enums.h"
#include "host/scene/Component.h"

namespace Game {

// Marks a shopkeeper for the player's probe.
class NPC : public host::Component {
public:
    void Describe(host::Fields& field) override { field("Npc", Npc); }

    NPCs Npc = NPCs::FishShop;
};

}  // namespace Game
