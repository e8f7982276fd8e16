/*
 * Fills a rod's card from its table record, adding a rarity tile and an equipped tick to the base
 * card.
 */
#include "game/screens/InventoryRodOpionItem.h"

#include "game/data/DisplayNames.h"
#include "game/data/FishingRodData.h"
#include "game/screens/ItemTile.h"
#include "host/scene/Scene.h"

namespace Game {

void InventoryRodOpionItem::Describe(host::Fields& field) {
    InventoryItem::Describe(field);
    field("iconBg", _iconBg);
    field("tick", _tick);
}

void InventoryRodOpionItem::Init(const FishingRodData& rod) {
    Show(DisplayName(rod), rod.sprite);
    _iconBg->Show(rod);
    // A new card starts without a tick.
    Unequip();
}

}  // namespace Game
