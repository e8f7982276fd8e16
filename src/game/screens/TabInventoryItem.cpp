/*
 * Fills one item slot with a fish, rod, bait or boat. The loaders go through ShowIcon and
 * ShowText, which switch the picture and the label on as needed, and ResetTab hides both. Loading
 * a rod or boat leaves the label as it was.
 */
#include "game/screens/TabInventoryItem.h"

#include "game/data/BaitData.h"
#include "game/data/BoatData.h"
#include "game/data/DataPlayer.h"
#include "game/data/FishData.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingUltilities.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

void TabInventoryItem::Describe(host::Fields& field) {
    field("border", _border);
    field("icon", _icon);
    field("weight", _weight);
}

void TabInventoryItem::IsChoosing(bool choose) {
    isChoosed = choose;
    _border->GetObject().SetActive(choose);
}

void TabInventoryItem::LoadData(const CaughtFish& fish) {
    const auto species = FishingUltilities::GetFishByName(fish);
    ShowIcon(species ? species->sprite : nullptr);
    // Below 1 the weight is rounded to a tenth, so 0.26 reads "0.3 Kg" and 0.97 reads "1.0 Kg".
    // From 1 up the fraction is dropped: 2.9 reads "2 Kg".
    ShowText(fish.weight < 1 ? fmt::format("{:.1f} Kg", std::round(fish.weight * 10) / 10)
                             : fmt::format("{:.0f} Kg", std::floor(fish.weight)));
}

void TabInventoryItem::LoadRod(const FishingRodData& rod) {
    ShowIcon(rod.sprite);
}

void TabInventoryItem::LoadBaitData(const BaitData& bait) {
    const auto countOf = [](Bait kind) {
        // A kind with no entry counts as 0, where at() alone would throw.
        return DataPlayer::baits().contains(kind) ? DataPlayer::baits().at(kind) : 0;
    };
    const Bait equipped = DataPlayer::currentBaitData();
    if (bait.bait == Bait::Empty || (equipped != Bait::Empty && countOf(equipped) <= 0)) return ResetTab();
    ShowIcon(bait.icon);
    ShowText(fmt::format("x{}", countOf(bait.bait)));
}

void TabInventoryItem::LoadBoat(const BoatData& boat) {
    ShowIcon(boat.boatImage);
}

void TabInventoryItem::ResetTab() {
    _icon->GetObject().SetActive(false);
    _weight->GetObject().SetActive(false);
}

void TabInventoryItem::ShowIcon(std::shared_ptr<host::Sprite> picture) {
    // A null picture hides the icon. The test must come before the move below, which empties the
    // pointer.
    _icon->GetObject().SetActive(picture != nullptr);
    _icon->SetSprite(std::move(picture));
    _icon->SetNativeSize();
}

void TabInventoryItem::ShowText(std::string_view text) {
    _weight->GetObject().SetActive(true);
    _weight->SetText(text);
}

}  // namespace Game
