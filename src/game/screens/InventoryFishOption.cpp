#include "game/screens/InventoryFishOption.h"

#include "game/data/DataFishing.h"
#include "game/player/Player.h"
#include "game/screens/InventoryFishOptionItem.h"
#include "game/screens/MainGUI.h"
#include "host/ui/Button.h"

namespace Game {

using PlayerState = Player::PlayerState;

void InventoryFishOption::HoldingFish(size_t index) {
    // As on the item bar: a swimmer has no hand free, and would stop swimming.
    if (player->state == PlayerState::Swimming) return;
    const bool putsAway = player->state == PlayerState::HoldingFish && _itemBtns[index]->IsChoosed();
    ClearSelection();
    putsAway ? player->SetPlayerState(PlayerState::Default) : SetFishState(index);
}

void InventoryFishOption::OnFirstFrame() {
    player = host::Scene::Find<Player>();
    for (const CaughtFish& fish : DataFishing::fishCought()) {
        auto& item = AddItem<InventoryFishOptionItem>();
        item.InitItem(fish);
        item.GetButton().onClick.Add(*this, [this, index = _itemBtns.size()] { HoldingFish(index); });
        _itemBtns.emplace_back(item);
    }
}

void InventoryFishOption::SetFishState(size_t index) {
    _itemBtns[index]->Choosed();
    player->SetPlayerState(PlayerState::HoldingFish, &DataFishing::fishCought().at(index));
}

void InventoryFishOption::ClearSelection() {
    for (const auto& item : _itemBtns) item->UnCheck();
    // Whatever the item bar marks is about to leave the player's hands.
    player->mainGUI->ResetButton();
}

}  // namespace Game
