/*
 * Fits the generic shop panel to boats: the base is instantiated with a boat's entry and data
 * types, the overrides supply what differs for a boat, and the panel's Get action goes straight to
 * BuyBoat.
 */
#pragma once

#include "game/screens/BoatItemShop.h"
#include "game/screens/PanelShop.h"

namespace Game {

// A panel that unlocks any boat for nothing.
class BoatPanelShop : public PanelShop<BoatItemShop, BoatData> {
public:
    void Describe(host::Fields& field) override;

    void BuyBoat();

private:
    void OnFirstFrame() override;
    void SetUpEntry(BoatItemShop& entry, const std::shared_ptr<BoatData>& boat) override;
    void ShowRecord(const BoatData& boat) override;
    void Get() override { BuyBoat(); }

    std::shared_ptr<host::Template> _boatItemShopPrefab;
    host::Ref<host::Text> _speed;
    host::Ref<host::Text> _steering;
    host::Ref<host::Text> _acceleration;
    host::Ref<host::Text> _price;
};

}  // namespace Game
