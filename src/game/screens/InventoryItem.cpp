/*
 * Implements the shared card: the picked frame is simply an object switched on or off, and its
 * active state is the only record of the selection.
 */
#include "game/screens/InventoryItem.h"

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

void InventoryItem::Describe(host::Fields& field) {
    field("icon", _icon);
    field("name", _name);
    field("border", _border);
}

host::Button& InventoryItem::GetButton() const {
    return *GetComponent<host::Button>();
}

void InventoryItem::SetChoosed(bool choosed) {
    _border->SetActive(choosed);
}

void InventoryItem::Show(std::string_view name, std::shared_ptr<host::Sprite> picture) {
    _name->SetText(name);
    if (picture) _icon->SetSprite(std::move(picture));
    // Runs after the swap, so the size follows the new picture.
    _icon->SetNativeSize();
}

}  // namespace Game
