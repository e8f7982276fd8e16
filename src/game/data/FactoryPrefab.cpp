/*
 * Gives each screen and template of the table its field name; the two effect lists go in as whole
 * vectors. The static getters read these same members.
 */
#include "game/data/FactoryPrefab.h"

namespace Game {

void FactoryPrefab::Describe(host::Fields& field) {
    field("adsBreakPopup", _adsBreakPopup);
    field("fishingShop", _fishingShop);
    field("fishShop", _fishShop);
    field("boatShop", _boatShop);
    field("treasureView", _treasureView);
    field("uiNotificationText", _uiNotificationText);
    field("fishingSpins", _fishingSpins);
    field("fishingSparks", _fishingSparks);
    field("cashPrefab", _cashPrefab);
}

}  // namespace Game
