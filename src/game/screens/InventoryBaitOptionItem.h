#pragma once

#include "game/data/Fwd.h"
#include "game/screens/InventoryItem.h"

namespace Game {

class ItemTile;

// A kind of bait in the bag, with how much of it is left.
class InventoryBaitOptionItem : public InventoryItem {
public:
    void Describe(host::Fields& field) override;
    void Init(const BaitData& bait, int amount);

    void Equiped() { _tick->SetActive(true); }
    void Unequipped() { _tick->SetActive(false); }

private:
    host::Ref<ItemTile> _bgicon;
    host::Ref<host::SceneObject> _tick;
    host::Ref<host::Text> _amount;
};

}  // namespace Game
