/*
 * Fills a bait card: name and icon through the base item, then the tile and the amount left.
 */
#include "game/screens/InventoryBaitOptionItem.h"

#include "game/data/BaitData.h"
#include "game/data/DisplayNames.h"
#include "game/screens/ItemTile.h"
#include "host/ui/Text.h"

namespace Game {

void InventoryBaitOptionItem::Describe(host::Fields& field) {
    InventoryItem::Describe(field);
    field("bgicon", _bgicon);
    field("tick", _tick);
    field("amount", _amount);
}

void InventoryBaitOptionItem::Init(const BaitData& bait, int amount) {
    Show(DisplayName(bait.bait), bait.icon);
    _bgicon->Show(bait);
    _amount->SetText(std::to_string(amount));
    // The tick starts hidden, whatever state the prefab was saved in.
    Unequipped();
}

}  // namespace Game
