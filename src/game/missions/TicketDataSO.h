#pragma once

#include "game/data/Fwd.h"
#include "host/content/Assets.h"
#include "host/content/Phrase.h"

namespace Game {

// An island's ticket: a mission reward, and the key of the gate that it opens.
class TicketDataSO : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    // The asset's name, under which the open gate is remembered.
    std::string ticketID;
    std::shared_ptr<host::Sprite> ticketSprite;
    // The island, as the unlock banner and its toast name it.
    host::Phrase ticketLocationName;

private:
    void OnLoaded() override { ticketID = Name(); }
};

}  // namespace Game
