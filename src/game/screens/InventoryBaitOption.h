#pragma once

#include "game/data/Fwd.h"
#include "game/screens/InventoryEquipmentOption.h"

namespace Game {

class FishingController;
class ItemTile;

// The bag's panel of the bait that the player has some of.
class InventoryBaitOption : public InventoryEquipmentOption {
public:
    void Describe(host::Fields& field) override;

    // By its position in the bait table.
    void PreviewBait(size_t index);
    void EquipBait();

private:
    void OnFirstFrame() override;
    void Preview(size_t position) override { PreviewBait(position); }
    void UpdateBaitInfo(const BaitData& bait) const;
    void UpdateEquipButton(const BaitData& bait) const;

    host::Ref<FishingController> controller;
    host::Ref<ItemTile> _bgIconImage;
    host::Ref<host::Text> _lure;
    host::Ref<host::Text> _luck;
    host::Ref<host::Text> _resilience;
};

}  // namespace Game
