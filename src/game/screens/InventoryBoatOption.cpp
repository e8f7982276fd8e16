/*
 * Fills the bag's boat panel with the unlocked boats and opens on the one in use. Positions in the
 * boat table key the cards and pick the boat to equip. Which boat is in use is decided by
 * comparing its name with the player data, so that name has to be unique and stable.
 */
#include "game/screens/InventoryBoatOption.h"

#include "game/data/DataPlayer.h"
#include "game/data/Events.h"
#include "game/data/FactoryBoat.h"
#include "game/data/ObjectStateData.h"
#include "game/screens/InventoryBoatOptionItem.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace Game {

void InventoryBoatOption::Describe(host::Fields& field) {
    InventoryEquipmentOption::Describe(field);
    field("speed", _speed);
    field("steering", _steering);
    field("acceleration", _acceleration);
}

void InventoryBoatOption::PreviewBoat(size_t index) {
    if (Pick(index)) UpdateBoatInfo(*FactoryBoat::boatConfigs()[index]);
}

void InventoryBoatOption::EquipBoat() {
    const auto& boat = FactoryBoat::boatConfigs()[_curDataIndex];
    // The player data changes before the event goes out and before the button is redrawn, since
    // the button reads the current boat from there.
    DataPlayer::EquipBoat(*boat);
    Kivro::StaticBus<Event_GUI_EquipBoat>::Post({boat});
    UpdateEquipButton(*boat);
}

void InventoryBoatOption::OnFirstFrame() {
    const auto& boats = FactoryBoat::boatConfigs();
    // One past the end stands for no boat: with 4 boats it is 4, which no card has, so Pick turns
    // it away and the table is never read out of range.
    size_t chosen = boats.size();
    for (size_t position = 0; position < boats.size(); ++position) {
        if (!boats[position]->data().isUnlocked()) continue;
        auto& item = AddItem<InventoryBoatOptionItem>();
        item.Init(*boats[position]);
        ListItem(position, item);
        // Positions only rise here, so the minimum keeps the first match should two boats share
        // the saved name.
        if (item.GetBoatStringID() == DataPlayer::currentBoatData()) chosen = std::min(chosen, position);
    }
    _buttonEquip->onClick.Add(this, &InventoryBoatOption::EquipBoat);
    PreviewBoat(chosen);
    // Changes the colour only; the label and the lock stay as the preview left them.
    ShowEquippedLook();

    if (const auto registry = IDButtonManager::instance()) {
        if (!_itemBtns.empty()) registry->InitButtonBagSlideBoatFirstBoat(_itemBtns.begin()->second->GetTransform());
        registry->InitButtonEquipBoatOnBag(_buttonEquip->GetTransform());
    }
}

void InventoryBoatOption::UpdateBoatInfo(const BoatData& boat) const {
    ShowPreview(boat.boatName, boat.boatImage);
    ShowStat(*_speed, boat.boatMaxSpeed);
    ShowStat(*_steering, boat.boatSteering);
    ShowStat(*_acceleration, boat.boatSpeedUp);
    UpdateEquipButton(boat);
}

void InventoryBoatOption::UpdateEquipButton(const BoatData& boat) const {
    EquipButton(boat.boatName == DataPlayer::currentBoatData());
}

}  // namespace Game
