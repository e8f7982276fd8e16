/*
 * Describes the ticket's sprite and its required island name; ticketID is not a field here.
 */
#include "game/missions/TicketDataSO.h"

#include "host/render/Sprite.h"

namespace Game {

void TicketDataSO::Describe(host::Fields& field) {
    field("ticketSprite", ticketSprite);
    field.Required("ticketLocationName", ticketLocationName);
}

}  // namespace Game
