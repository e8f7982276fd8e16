/*
 * Declares the rod panel on top of the shared equipment panel, which supplies the cards, the
 * preview and the equip button. A card's click arrives through Preview, and equipping acts on the
 * position last previewed.
 */
#pragma once

#include "game/data/Fwd.h"
#include "game/screens/InventoryEquipmentOption.h"

namespace Game {

class FishingController;
class ItemTile;

// The bag's panel of unlocked rods.
class InventoryRodOption : public InventoryEquipmentOption {
public:
    void Describe(host::Fields& field) override;

    // By its position in the rod table.
    void PreviewFishingRod(size_t index);
    void EquipFishingRod();

private:
    void OnFirstFrame() override;
    void Preview(size_t position) override { PreviewFishingRod(position); }
    void UpdateRodInfo(const FishingRodData& rod) const;
    void UpdateEquipButton(const FishingRodData& rod) const;

    // Set on the first frame; previewing and equipping both need it.
    host::Ref<FishingController> controller;
    host::Ref<ItemTile> _bgIcon;
    host::Ref<host::Text> _lure;
    host::Ref<host::Text> _luck;
    host::Ref<host::Text> _control;
    host::Ref<host::Text> _resilience;
};

}  // namespace Game
