/*
 * Holds what the bag's equipment panels share: the map from table position to card, the
 * highlighted card, the preview and the equip button. A derived panel registers its cards with
 * ListItem and gets taps back through Preview, which is expected to call Pick and fill in the
 * details if that succeeds.
 */
#include "game/screens/InventoryEquipmentOption.h"

#include "host/content/Localization.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

void InventoryEquipmentOption::Describe(host::Fields& field) {
    ItemList::Describe(field);
    field("previewRoot", _previewRoot);
    field("previewImage", _previewImage);
    field("name", _name);
    field("buttonEquip", _buttonEquip);
    field("equipColor", _equipColor);
    field("equippedColor", _equippedColor);
    field("locksWhenEquipped", _locksWhenEquipped);
}

void InventoryEquipmentOption::ListItem(size_t position, InventoryItem& item) {
    _itemBtns[position] = item;
    // The position is captured by value, so each card goes on reporting its own after the caller's
    // loop has moved on.
    item.GetButton().onClick.Add(*this, [this, position] { Preview(position); });
}

// Highlights the one matching card and clears the others. For an unlisted position it clears them
// all, hides the preview and leaves the current index as it was.
bool InventoryEquipmentOption::Pick(size_t position) {
    for (const auto& [listed, item] : _itemBtns) item->SetChoosed(listed == position);
    const bool isListed = _itemBtns.contains(position);
    _previewRoot->SetActive(isListed);
    if (isListed) _curDataIndex = position;
    return isListed;
}

void InventoryEquipmentOption::ShowPreview(std::string_view name, std::shared_ptr<host::Sprite> picture) const {
    _name->SetText(name);
    // Without a picture the image is switched off, so no blank box is drawn.
    _previewImage->SetEnabled(picture != nullptr);
    _previewImage->SetSprite(std::move(picture));
    _previewImage->SetNativeSize();
}

void InventoryEquipmentOption::ShowStat(host::Text& label, float value) {
    label.SetText(fmt::format("{}", value));
}

void InventoryEquipmentOption::EquipButton(bool isEquipped) const {
    _buttonEquip->TargetGraphic()->SetColor(isEquipped ? _equippedColor : _equipColor);
    _buttonEquip->GetComponentInChildren<host::Text>()->SetText(
        host::Localization::Translate(isEquipped ? "Equipped" : "Equip"));
    // Locked only when the item is equipped and the panel asks for locking; otherwise an equipped
    // item can be tapped again.
    _buttonEquip->SetInteractable(!isEquipped || !_locksWhenEquipped);
}

void InventoryEquipmentOption::ShowEquippedLook() const {
    _buttonEquip->TargetGraphic()->SetColor(_equippedColor);
}

}  // namespace Game
