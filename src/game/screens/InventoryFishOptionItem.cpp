/*
 * Fills a fish card from a caught fish or from a species record. Each public filler ends up in
 * ShowSpecies, which stores the name and rarity, shows the picture and paints the icon's
 * background. The fillers then add a weight or a price, or override parts of that look, so the
 * shared step has to run first.
 */
#include "game/screens/InventoryFishOptionItem.h"

#include "game/data/CaughtFish.h"
#include "game/data/DisplayNames.h"
#include "game/data/FishData.h"
#include "game/fishing/FishingUltilities.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {
namespace {

constexpr host::Color kSilhouette{0, 0, 0, 0.25f};

}  // namespace

void InventoryFishOptionItem::Describe(host::Fields& field) {
    InventoryItem::Describe(field);
    field("weight", _weight);
    field("price", _price);
    field("iconBg", _iconBg);
    field("background", _background);
    field("iconBgColorByRality", _iconBgColorByRality);
}

void InventoryFishOptionItem::InitItemShop(const CaughtFish& fish) {
    InitItem(fish);
    _price->SetText(fmt::format("{} $", host::RoundToInt(fish.price)));
    _iconBg->SetEnabled(false);
    // InitItem has just set the rarity that this reads, so the card takes this fish's colour and
    // not the previous one's.
    _background->SetColor(ColorOf(rarity));
}

void InventoryFishOptionItem::InitItem(const CaughtFish& fish) {
    // A saved fish may be of a species that the table no longer has.
    const auto species = FishingUltilities::GetFishByName(fish);
    ShowSpecies(fish.fishName, fish.rality, species ? species->sprite : nullptr);
    // Up to seven significant digits and no trailing zeros: 2.5 becomes "2.5 Kg".
    _weight->SetText(fmt::format("{:.7g} Kg", fish.weight));
}

void InventoryFishOptionItem::InitItemByScriptableObject(const FishData& species) {
    ShowSpecies(species.fishName, species.rality, species.sprite);
    _weight->SetText("");
}

void InventoryFishOptionItem::UndiscoveredFish(const FishData& species) {
    InitItemByScriptableObject(species);
    // Only the label is masked: fishName and rarity keep the real values, so FishName() still
    // identifies the species.
    Show("???", species.sprite);
    _icon->SetColor(kSilhouette);
    _iconBg->SetColor(ColorOf(FishRarity::Common));
}

void InventoryFishOptionItem::ShowSpecies(const std::string& name, FishRarity rality,
                                          std::shared_ptr<host::Sprite> picture) {
    fishName = name;
    rarity = rality;
    Show(FishDisplayName(name), std::move(picture));
    _iconBg->SetColor(ColorOf(rarity));
}

}  // namespace Game
