#pragma once

#include <map>

#include "game/screens/InventoryItem.h"
#include "game/screens/ItemList.h"

namespace Game {

// The base of the bag's rod, bait and boat panels: the owned records of one table, and a preview of the picked one with
// a button that equips it.
class InventoryEquipmentOption : public ItemList {
public:
    void Describe(host::Fields& field) override;

protected:
    // Files the card under its record's position in the table; a click previews that.
    void ListItem(size_t position, InventoryItem& item);
    // Picks the record's card and answers true. A record without a card leaves the panel without a preview.
    bool Pick(size_t position);

    void ShowPreview(std::string_view name, std::shared_ptr<host::Sprite> picture) const;
    static void ShowStat(host::Text& label, float value);
    void EquipButton(bool isEquipped) const;
    // The equip button's equipped look alone, its label as it is.
    void ShowEquippedLook() const;

    virtual void Preview(size_t position) = 0;

    std::map<size_t, host::Ref<InventoryItem>> _itemBtns;
    // The table position of the record in the preview.
    size_t _curDataIndex = 0;
    host::Ref<host::Button> _buttonEquip;

private:
    host::Ref<host::SceneObject> _previewRoot;
    host::Ref<host::Image> _previewImage;
    host::Ref<host::Text> _name;
    host::Color _equipColor;
    host::Color _equippedColor;
    bool _locksWhenEquipped = true;
};

}  // namespace Game
