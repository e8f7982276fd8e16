/*
 * Lists the unlocked rods, previews the picked one and equips it on request. Rods are addressed by
 * their position in the full rod table, both in the card map and in the preview. The controller is
 * found on the first frame and decides which rod counts as equipped.
 */
#include "game/screens/InventoryRodOption.h"

#include "game/data/DisplayNames.h"
#include "game/data/FactoryRod.h"
#include "game/data/ObjectStateData.h"
#include "game/fishing/FishingController.h"
#include "game/screens/InventoryRodOpionItem.h"
#include "game/screens/ItemTile.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace Game {

void InventoryRodOption::Describe(host::Fields& field) {
    InventoryEquipmentOption::Describe(field);
    field("bgIcon", _bgIcon);
    field("lure", _lure);
    field("luck", _luck);
    field("control", _control);
    field("resilience", _resilience);
}

void InventoryRodOption::PreviewFishingRod(size_t index) {
    // The table is read only after Pick has found a card, so a position past its end does no harm
    // here.
    if (Pick(index)) UpdateRodInfo(*FactoryRod::fishingRodConfig()[index]);
}

void InventoryRodOption::EquipFishingRod() {
    const auto& rod = FactoryRod::fishingRodConfig()[_curDataIndex];
    controller->EquipNewRod(rod, true);
    // Must follow the equip call, because the button compares the rod with the one the controller
    // holds by then.
    UpdateEquipButton(*rod);
}

void InventoryRodOption::OnFirstFrame() {
    controller = host::Scene::Find<FishingController>();
    const auto& rods = FactoryRod::fishingRodConfig();
    for (size_t position = 0; position < rods.size(); ++position) {
        // Skipped rods leave gaps in the positions: with rods 0 and 2 unlocked, the cards are
        // filed under 0 and 2, not 0 and 1.
        if (!rods[position]->data().isUnlocked()) continue;
        auto& item = AddItem<InventoryRodOpionItem>();
        item.Init(*rods[position]);
        ListItem(position, item);
    }
    _buttonEquip->onClick.Add(this, &InventoryRodOption::EquipFishingRod);
    // A rod that is not in the table gives rods.size(), which has no card, so the panel opens
    // without a preview.
    PreviewFishingRod(std::ranges::find(rods, controller->rodData) - rods.begin());
}

void InventoryRodOption::UpdateRodInfo(const FishingRodData& rod) const {
    ShowPreview(DisplayName(rod), rod.sprite);
    _bgIcon->Show(rod);
    ShowStat(*_lure, rod.lure);
    ShowStat(*_luck, rod.luck);
    ShowStat(*_control, rod.control);
    ShowStat(*_resilience, rod.resilience);
    UpdateEquipButton(rod);
}

void InventoryRodOption::UpdateEquipButton(const FishingRodData& rod) const {
    // Compares addresses, not contents: the rod passed in must be the shared record itself, not a
    // copy.
    EquipButton(&rod == controller->curRodData().get());
}

}  // namespace Game
