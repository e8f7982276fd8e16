/*
 * Builds one entry per species on the first frame, then filters by switching entries on and off.
 * Tab clicks lead to ShowFishByMap, which marks the tab and tests each entry's fish name against
 * the zone's list. The entries must exist before the first filter runs.
 */
#include "game/screens/BestiaryGUI.h"

#include "game/data/DataFishing.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryMap.h"
#include "game/data/FindRecord.h"
#include "game/screens/InventoryFishOptionItem.h"
#include "game/screens/TabBar.h"
#include "host/ui/ScrollView.h"

namespace Game {

void BestiaryGUI::Describe(host::Fields& field) {
    ItemList::Describe(field);
    field("mapFilterTab", _mapFilterTab);
}

void BestiaryGUI::ShowFishByMap(size_t id) {
    PickFilterOption(id);
    // The lookup runs for 0 too, so the map table needs at least one entry even to list
    // everything.
    const FishingZone& zone = *FactoryMap::mapConfigs().at(id);
    for (const auto& item : _item) {
        item->GetObject().SetActive(id == 0 || FindRecord(zone.listFishs(), &FishData::fishName, item->fishName));
    }
    // Set after each filter, so that a scroll position from a longer list does not carry over.
    _content->GetComponentInParent<host::ScrollView>()->SetNormalizedPosition(host::Axis::Vertical, 1);
}

void BestiaryGUI::PickFilterOption(size_t id) {
    _mapFilterTab->Open(id);
}

void BestiaryGUI::OnFirstFrame() {
    ListSpecies();
    _mapFilterTab->onClick.Add(this, &BestiaryGUI::ShowFishByMap);
    ShowFishByMap(0);
}

void BestiaryGUI::ListSpecies() {
    std::vector<std::shared_ptr<FishData>> table = FactoryFish::fishConfigs();
    // The table is a copy, so sorting leaves the shared one alone. A stable sort keeps species of
    // equal rarity in table order.
    std::ranges::stable_sort(table, {}, &FishData::rality);
    for (const std::shared_ptr<FishData>& species : table) {
        auto& item = AddItem<InventoryFishOptionItem>();
        DataFishing::FishHaveBeenCaught(species->fishName) ? item.InitItemByScriptableObject(*species)
                                                           : item.UndiscoveredFish(*species);
        _item.emplace_back(item);
    }
}

}  // namespace Game
