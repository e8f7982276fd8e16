/*
 * Fills the bag's bait panel from the bait table and the player's stock. Cards are keyed by table
 * position, and that same number travels through the preview to EquipBait, which looks the bait up
 * again. The controller decides what counts as equipped, so it has to be found before the first
 * preview.
 */
#include "game/screens/InventoryBaitOption.h"

#include "game/data/DataPlayer.h"
#include "game/data/DisplayNames.h"
#include "game/data/FactoryBait.h"
#include "game/fishing/FishingController.h"
#include "game/screens/InventoryBaitOptionItem.h"
#include "game/screens/ItemTile.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace Game {

void InventoryBaitOption::Describe(host::Fields& field) {
    InventoryEquipmentOption::Describe(field);
    field("bgIconImage", _bgIconImage);
    field("lure", _lure);
    field("luck", _luck);
    field("resilience", _resilience);
}

void InventoryBaitOption::PreviewBait(size_t index) {
    // Pick refuses a position that has no card, so the table is read only for listed bait.
    if (Pick(index)) UpdateBaitInfo(*FactoryBait::baitConfigs()[index]);
}

void InventoryBaitOption::EquipBait() {
    const auto& bait = FactoryBait::baitConfigs()[_curDataIndex];
    controller->EquipNewBait(bait);
    // Comes after equipping, because the button's state is read back from the controller.
    UpdateEquipButton(*bait);
}

void InventoryBaitOption::OnFirstFrame() {
    controller = host::Scene::Find<FishingController>();
    const auto& baits = FactoryBait::baitConfigs();
    // Starts at 1, so the table's first entry never gets a card.
    for (size_t position = 1; position < baits.size(); ++position) {
        const auto owned = DataPlayer::baits().find(baits[position]->bait);
        // A kind that was used up may still have an entry with a count of zero, and is left out
        // like one never owned.
        if (owned == DataPlayer::baits().end() || owned->second <= 0) continue;
        auto& item = AddItem<InventoryBaitOptionItem>();
        item.Init(*baits[position], owned->second);
        ListItem(position, item);
    }
    _buttonEquip->onClick.Add(this, &InventoryBaitOption::EquipBait);
    // The saved bait's value is used directly as a table position, so the table has to keep that
    // order. If that bait has no card, the preview stays hidden.
    PreviewBait(static_cast<size_t>(DataPlayer::currentBaitData()));
    // The saved bait is the one on the hook, so the button reads as equipped, in the player's language.
    EquipButton(true);

    if (const auto registry = IDButtonManager::instance(); registry && !_itemBtns.empty()) {
        registry->InitButtonBagSlideBaitEquip(_buttonEquip->GetTransform());
        registry->InitButtonBagFirstOptionBait(_itemBtns.begin()->second->GetTransform());
    }
}

void InventoryBaitOption::UpdateBaitInfo(const BaitData& bait) const {
    ShowPreview(DisplayName(bait.bait), bait.icon);
    _bgIconImage->Show(bait);
    ShowStat(*_lure, bait.lureSpeed);
    ShowStat(*_luck, bait.luck);
    ShowStat(*_resilience, bait.resilience);
    UpdateEquipButton(bait);
}

void InventoryBaitOption::UpdateEquipButton(const BaitData& bait) const {
    // Compares addresses, not contents: the bait must be the table's own object, as a copy would
    // not read as equipped.
    EquipButton(&bait == controller->curBaitData().get());
}

}  // namespace Game
