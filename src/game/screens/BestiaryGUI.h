#pragma once

#include "game/screens/ItemList.h"

namespace Game {

class InventoryFishOptionItem;
class TabBar;

// The screen of every species, the commonest first. Those that the player has never landed are silhouettes.
class BestiaryGUI : public ItemList {
public:
    void Describe(host::Fields& field) override;

    // Lists the species of this zone of the map table; 0 lists them all.
    void ShowFishByMap(size_t id);
    // Only marks the tab.
    void PickFilterOption(size_t id);

private:
    void OnFirstFrame() override;
    void ListSpecies();

    // One tab for each zone of the map table.
    host::Ref<TabBar> _mapFilterTab;
    std::vector<host::Ref<InventoryFishOptionItem>> _item;
};

}  // namespace Game
