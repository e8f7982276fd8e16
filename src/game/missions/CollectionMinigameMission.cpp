/*
 * Counts the listed items as they are picked up and keeps an indicator on the first one still
 * missing. SetUpMinigame hooks each item, whose callback leads to UpdateAmountCollection, and that
 * moves the indicator and reports back to the mission. An index ties an item to its _collected
 * flag and to _indexTarget, so the list must keep its order while the minigame runs.
 */
#include "game/missions/CollectionMinigameMission.h"

#include "game/missions/ItemCollectionMinigame.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "host/scene/Scene.h"

using namespace host;

namespace Game {

void CollectionMinigameMission::Describe(Fields& field) {
    field("listItem", _listItem);
}

// Calling this again replaces the callbacks and starts the count from zero.
void CollectionMinigameMission::SetUpMinigame(Action updateCollect, Action actionDoneStep) {
    _updateCollect = std::move(updateCollect);
    _doneMissionStep = std::move(actionDoneStep);
    InitListItem();
}

std::string CollectionMinigameMission::ConvertMissionDes(const std::string& stringInput) const {
    // An empty text stays empty instead of becoming a bare "(2/5)".
    if (stringInput.empty()) return stringInput;
    return fmt::format("{}({}/{})", stringInput, _amountItemCurrent, _amountItemTarget);
}

// One item at a time carries the indicator, the first to begin with.
void CollectionMinigameMission::InitListItem() {
    _amountItemTarget = static_cast<int>(_listItem.size());
    _amountItemCurrent = 0;
    _collected.assign(_listItem.size(), false);
    for (size_t index = 0; index < _listItem.size(); ++index) {
        if (const Ref<ItemCollectionMinigame> item = _listItem[index]) {
            item->_actionCollection = [this, index] { UpdateAmountCollection(index); };
        }
    }
    PointAtNextItem();
}

// An indicator left on a picked-up item would point at nothing, so it moves on to one that is still there.
void CollectionMinigameMission::PointAtNextItem() {
    // Cleared first, so that it stays −1 when no item is left to point at.
    _indexTarget = -1;
    const Ref<MissionTargetObjectManager> targets = MissionTargetObjectManager::instance();
    if (!targets) return;
    for (size_t index = 0; index < _listItem.size(); ++index) {
        if (_collected[index] || !_listItem[index]) continue;
        _indexTarget = static_cast<int>(index);
        targets->TargetItemCollectionObject(_listItem[index]->GetTransform(), TypeArrowGUI::Item);
        return;
    }
}

void CollectionMinigameMission::UpdateAmountCollection(size_t index) {
    // An item that reports twice counts once.
    if (_collected[index]) return;
    _collected[index] = true;
    ++_amountItemCurrent;
    // With item 0 marked, taking item 2 leaves the indicator alone, while taking item 0 moves it
    // to item 1. The old icon goes first, because PointAtNextItem overwrites the index that
    // RemoveIndicator needs.
    if (static_cast<int>(index) == _indexTarget) {
        RemoveIndicator();
        PointAtNextItem();
    }
    // The count is already raised, so a text built in this callback shows the new number.
    if (_updateCollect) _updateCollect();
    if (_amountItemCurrent >= _amountItemTarget) {
        if (_doneMissionStep) _doneMissionStep();
        Log::Info("DONE COLLECT MISSION ITEM");
    }
}

void CollectionMinigameMission::RemoveIndicator() {
    const Ref<MissionTargetObjectManager> targets = MissionTargetObjectManager::instance();
    if (!targets || _indexTarget < 0 || _indexTarget >= static_cast<int>(_listItem.size())) return;
    if (const Ref<ItemCollectionMinigame> item = _listItem[_indexTarget])
        targets->CancelTargetIcon(item->GetTransform());
}

}  // namespace Game
