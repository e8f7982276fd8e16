#pragma once

#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "game/screens/InventoryItem.h"

namespace Game {

struct CaughtFish;

// A fish in the market or the bag, or a species in the bestiary.
class InventoryFishOptionItem : public InventoryItem {
public:
    void Describe(host::Fields& field) override;

    // For the market, and for the bag.
    void InitItemShop(const CaughtFish& fish);
    void InitItem(const CaughtFish& fish);
    // For the bestiary: in full, and as a nameless silhouette.
    void InitItemByScriptableObject(const FishData& species);
    void UndiscoveredFish(const FishData& species);

    const std::string& FishName() const { return fishName; }

    std::string fishName;
    FishRarity rarity = FishRarity::Common;

private:
    void ShowSpecies(const std::string& name, FishRarity rality, std::shared_ptr<host::Sprite> picture);
    host::Color ColorOf(FishRarity rality) const { return _iconBgColorByRality.at(static_cast<size_t>(rality)); }

    host::Ref<host::Text> _weight;
    host::Ref<host::Text> _price;
    host::Ref<host::Image> _iconBg;
    host::Ref<host::Image> _background;
    std::vector<host::Color> _iconBgColorByRality;
};

}  // namespace Game
