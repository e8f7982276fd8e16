/*
 * Draws a shop entry's name and border, where unpicking returns to the resting border, normal or
 * bought.
 */
#include "game/screens/ItemShop.h"

#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

void ItemShop::Describe(host::Fields& field) {
    field("name", _name);
    field("border", _border);
    field("borderSprite", _borderSprite);
}

void ItemShop::Init(std::string_view name) {
    _name->SetText(name);
    _resting = Border::Normal;
}

void ItemShop::ShowBorder(Border border) {
    // Sprites follow the enum's order: picked 0, normal 1, bought 2.
    _border->SetSprite(_borderSprite.at(static_cast<size_t>(border)));
}

}  // namespace Game
