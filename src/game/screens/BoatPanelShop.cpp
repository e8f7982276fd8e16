/*
 * Fills the boat panel from the boat table, marks the boats the player already has, and shows the
 * picked boat's figures and price. A purchase goes to DataBoat under the boat's name, which is the
 * key for the ownership checks too.
 */
#include "game/screens/BoatPanelShop.h"

#include "game/data/DataBoat.h"
#include "game/data/FactoryBoat.h"
#include "host/render/Sprite.h"

namespace Game {

void BoatPanelShop::Describe(host::Fields& field) {
    PanelShop::Describe(field);
    field("boatItemShopPrefab", _boatItemShopPrefab);
    field("speed", _speed);
    field("steering", _steering);
    field("acceleration", _acceleration);
    field("price", _price);
}

void BoatPanelShop::BuyBoat() {
    DataBoat::BuyBoat(PickedRecord().boatName);
    // Comes after the purchase is recorded, so that whatever it reads from DataBoat already
    // includes the new boat.
    ShowJustBought();
}

void BoatPanelShop::OnFirstFrame() {
    Build(*_boatItemShopPrefab, FactoryBoat::boatConfigs());
}

void BoatPanelShop::SetUpEntry(BoatItemShop& entry, const std::shared_ptr<BoatData>& boat) {
    entry.InitItem(*boat);
    if (DataBoat::CheckExist(boat->boatName)) entry.Bought();
}

void BoatPanelShop::ShowRecord(const BoatData& boat) {
    _name->SetText(boat.boatName);
    _speed->SetText(fmt::format("{}", boat.boatMaxSpeed));
    _steering->SetText(fmt::format("{}", boat.boatSteering));
    _acceleration->SetText(fmt::format("{}", boat.boatSpeedUp));
    _price->SetText(fmt::format("{}", boat.boatPrice));
    ShowButton(DataBoat::CheckBought(boat.boatName), "Bought");
}

}  // namespace Game
