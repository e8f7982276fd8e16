/*
 * Builds the strip of reward slots. Each update destroys the old slots and makes a new one from
 * the prefab for each reward with something to show, in the order of the list. SlotCount then
 * tells the row whether the strip is worth showing.
 */
#include "game/missions/MissionRewardUI.h"

#include "game/data/BaitData.h"
#include "game/data/FishingRodData.h"
#include "game/missions/MissionRewardBase.h"
#include "game/missions/MissionRewardSlotUI.h"
#include "game/missions/TicketDataSO.h"
#include "host/render/Sprite.h"
#include "host/scene/Template.h"

namespace Game {

void MissionRewardUI::Describe(host::Fields& field) {
    field.Required("missionRewardSlotUIPrefab", _missionRewardSlotUIPrefab);
    field.Required("posPutSlot", _posPutSlot);
    field.Required("iconMoney", _iconMoney);
}

void MissionRewardUI::UpdateReward(const std::vector<MissionRewardBase>& rewards) {
    for (const auto& slot : _listSlotReward) {
        if (slot) slot->GetObject().Destroy();
    }
    // Emptied even where a slot was already gone, so that SlotCount counts only the new slots.
    _listSlotReward.clear();
    for (const MissionRewardBase& reward : rewards) {
        // Bait, rods and tickets whose data is missing are skipped, just like the kinds without a
        // picture.
        switch (reward.missionRewardEnum) {
            case MissionRewardEnum::Coin: AddSlot(_iconMoney, reward.coinReward.amount); break;
            case MissionRewardEnum::Bait:
                if (reward.baitReward.baitData) AddSlot(reward.baitReward.baitData->icon, reward.baitReward.amount);
                break;
            case MissionRewardEnum::Rod:
                if (reward.rodReward.rodData) AddSlot(reward.rodReward.rodData->sprite, 1);
                break;
            case MissionRewardEnum::Ticket:
                if (reward.ticketReward.ticketData) AddSlot(reward.ticketReward.ticketData->ticketSprite, 1);
                break;
            default: break;
        }
    }
}

void MissionRewardUI::AddSlot(std::shared_ptr<host::Sprite> sprite, int amount) {
    auto slot = _missionRewardSlotUIPrefab->Instantiate(*_posPutSlot).GetComponent<MissionRewardSlotUI>();
    // An amount of 50 reads "x50", and a rod or ticket reads "x1". The text is never empty, so the
    // slot's label stays visible.
    slot->InitSlot(std::move(sprite), fmt::format("x{}", amount));
    _listSlotReward.push_back(slot);
}

}  // namespace Game
