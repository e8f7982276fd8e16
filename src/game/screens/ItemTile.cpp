/*
 * Colours the tile behind a rod or a bait: a rod's colours come from this component's lists by
 * rarity, a bait's from its own record. Both end in Paint.
 */
#include "game/screens/ItemTile.h"

#include "game/data/BaitData.h"
#include "game/data/FishingRodData.h"
#include "host/ui/Image.h"

namespace Game {

void ItemTile::Describe(host::Fields& field) {
    field("background", _background);
    field("sunburst", _sunburst);
    field("iconBgColorByRality", _iconBgColorByRality);
    field("bgColorByRality", _bgColorByRality);
}

void ItemTile::Show(const FishingRodData& rod) const {
    // Both lists need an entry for each rarity in use, as at() throws past the end.
    const auto rarity = static_cast<size_t>(rod.rality);
    Paint(_iconBgColorByRality.at(rarity), _bgColorByRality.at(rarity), rod.rality == RodRarity::Legendary);
}

void ItemTile::Show(const BaitData& bait) const {
    Paint(bait.iconBgColor(), bait.bgColor(), bait.bait == Bait::FishHead);
}

void ItemTile::Paint(host::Color tile, host::Color background, bool isFinest) const {
    GetComponent<host::Image>()->SetColor(tile);
    // The background is optional, the sunburst is not.
    if (_background) _background->SetColor(background);
    _sunburst->SetActive(isFinest);
}

}  // namespace Game
