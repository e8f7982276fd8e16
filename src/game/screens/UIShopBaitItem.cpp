/*
 * Fills a bait's row from its record and sells the bait in packs. The price alone decides how it
 * is paid for, and both ways end in HandOver, which adds the pack, plays the sound, logs the
 * purchase and equips the bait. Nothing marks the row as owned, so a pack can be bought again and
 * again.
 */
#include "game/screens/UIShopBaitItem.h"

#include "game/ads/AdsHelper.h"
#include "game/ads/LogHelper.h"
#include "game/data/BaitData.h"
#include "game/data/DataPlayer.h"
#include "game/data/DisplayNames.h"
#include "game/fishing/FishingController.h"
#include "game/screens/ItemTile.h"
#include "host/ui/Text.h"

namespace Game {
namespace {

constexpr int kPackSize = 5;
// Prices 1 to 4 mean an ad, so 4 shows "4 ADS" and 5 shows "5 $". A price of 0 falls on the cash
// side.
constexpr int kHighestAdPrice = 4;

}  // namespace

void UIShopBaitItem::Describe(host::Fields& field) {
    UIShopItem::Describe(field);
    field("lure", _lure);
    field("luck", _luck);
    field("resil", _resil);
}

void UIShopBaitItem::Init(std::shared_ptr<BaitData> data) {
    // Set first, because Cost and IsAdPriced read the price from it.
    _data = std::move(data);
    ShowGoods(DisplayName(_data->bait), _data->icon);
    _bgIcon->Show(*_data);
    IsAdPriced() ? ShowAdsPrice(fmt::format("{} ADS", Cost())) : ShowCashPrice(Cost());
    ShowStat(*_lure, _data->lureSpeed);
    ShowStat(*_luck, _data->luck);
    ShowStat(*_resil, _data->resilience);
}

int UIShopBaitItem::Cost() const {
    return _data->price;
}

void UIShopBaitItem::BuyBait() {
    if (DataPlayer::CheckEnoughCashToBuy(Cost())) HandOver(false);
}

void UIShopBaitItem::AdsBuyBait() {
    const auto onReward = [this](bool isEarned) {
        // An ad that earns no reward changes nothing.
        if (isEarned) HandOver(true);
    };
    AdsHelper::ShowRewarded(*this, onReward, "btn_adsBuyBait");
}

bool UIShopBaitItem::IsAdPriced() const {
    return Cost() >= 1 && Cost() <= kHighestAdPrice;
}

void UIShopBaitItem::HandOver(bool free) const {
    DataPlayer::IncreaseBaitCount(*_data, kPackSize, free);
    PlayBuySound();
    LogHelper::LogEventOpenBuyItem(fmt::format("bait_{}", host::EnumName(_data->bait)));
    host::Scene::Find<FishingController>()->EquipNewBait(_data);
}

}  // namespace Game
