/*
 * Gives a zone's name and its list of species their field names.
 */
#include "game/data/FishingZone.h"

#include "game/data/FishData.h"
#include "host/content/Assets.h"

namespace Game {

void FishingZone::Describe(host::Fields& field) {
    field("Area", Area);
    field("listFishs", _listFishs);
}

}  // namespace Game
