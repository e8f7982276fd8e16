/*
 * Declares a rod card whose equipped tick is separate from the base's picked frame, so a card can
 * show either, both or neither.
 */
#pragma once

#include "game/data/Fwd.h"
#include "game/screens/InventoryItem.h"

namespace Game {

class ItemTile;

// A rod in the bag.
class InventoryRodOpionItem : public InventoryItem {
public:
    void Describe(host::Fields& field) override;
    void Init(const FishingRodData& rod);

    void Equip() { _tick->SetActive(true); }
    void Unequip() { _tick->SetActive(false); }

private:
    host::Ref<ItemTile> _iconBg;
    host::Ref<host::SceneObject> _tick;
};

}  // namespace Game
