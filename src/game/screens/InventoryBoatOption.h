#pragma once

#include "game/data/Fwd.h"
#include "game/screens/InventoryEquipmentOption.h"

namespace Game {

// The bag's panel of unlocked boats.
class InventoryBoatOption : public InventoryEquipmentOption {
public:
    void Describe(host::Fields& field) override;

    // By its position in the boat table.
    void PreviewBoat(size_t index);
    // Saves at once, as equipping a rod or bait does, so that a game killed right after still has the boat's slot.
    void EquipBoat();

private:
    void OnFirstFrame() override;
    void Preview(size_t position) override { PreviewBoat(position); }
    void UpdateBoatInfo(const BoatData& boat) const;
    void UpdateEquipButton(const BoatData& boat) const;

    host::Ref<host::Text> _speed;
    host::Ref<host::Text> _steering;
    host::Ref<host::Text> _acceleration;
};

}  // namespace Game
