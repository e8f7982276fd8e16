/*
 * Lists a bait's stored fields and weighs the bait against a fish's preference.
 */
#include "game/data/BaitData.h"

#include "game/data/FishData.h"
#include "host/content/Assets.h"
#include "host/render/Sprite.h"

namespace Game {

namespace {

constexpr float kPreferredBaitBonus = 2;
constexpr float kOtherBaitBonus = 1.2f;

}  // namespace

void BaitData::Describe(host::Fields& field) {
    field("bait", bait);
    field("icon", icon);
    field("luck", luck);
    field("resilience", resilience);
    field("lureSpeed", lureSpeed);
    field("price", price);
    field("iconBgColor", _iconBgColor);
    field("bgColor", _bgColor);
}

float BaitData::GetPreferenceBonus(const FishData& fish) const {
    // Comes first, since a bait left at the default Empty would otherwise match such a fish and
    // get 2, not 1.
    if (fish.bait == Bait::Empty) return 1;
    return fish.bait == bait ? kPreferredBaitBonus : kOtherBaitBonus;
}

}  // namespace Game
