/*
 * Fills a rod's row and sells the rod once, for cash or for a number of ads. The obtained form
 * picks the way: Shop rods go through BuyRod, the rest through AdsBuyRod and then CountAd for each
 * rewarded ad. Both ways end in the tick and TakeRod once the rod is owned. Ownership is read from
 * the rod's data each time and is not kept in the row.
 */
#include "game/screens/UIShopRodItem.h"

#include "game/ads/AdsHelper.h"
#include "game/ads/LogHelper.h"
#include "game/data/DataPlayer.h"
#include "game/data/DisplayNames.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingController.h"
#include "game/screens/ItemTile.h"
#include "host/ui/Text.h"

namespace Game {

void UIShopRodItem::Describe(host::Fields& field) {
    UIShopItem::Describe(field);
    field("lure", _lure);
    field("luck", _luck);
    field("control", _control);
    field("resil", _resil);
}

void UIShopRodItem::Init(std::shared_ptr<FishingRodData> data) {
    _data = std::move(data);
    ShowGoods(DisplayName(*_data), _data->sprite);
    _bgIcon->Show(*_data);
    // For a reward rod the cost is a number of ads, not an amount of cash.
    _data->obtainedForm == RodObtainedForm::Reward ? ShowAdsWatched() : ShowCashPrice(_data->cost);
    ShowStat(*_lure, _data->lure);
    ShowStat(*_luck, _data->luck);
    ShowStat(*_control, _data->control);
    ShowStat(*_resil, _data->resilience);
    // The price is filled in even for an owned rod, but this then hides the button that carries
    // it.
    ShowOwned(IsOwned());
}

void UIShopRodItem::BuyRod() {
    if (IsOwned() || !DataPlayer::CheckEnoughCashToBuy(_data->cost)) return;
    DataPlayer::BuyRod(*_data);
    ShowJustBought();
    Kivro::StaticBus<Mission_Event_BuyItem>::Post({_data->rodName, 1});
    PlayBuySound();
    TakeRod();
}

void UIShopRodItem::AdsBuyRod() {
    const auto onReward = [this](bool isEarned) {
        // Ownership is tested again when the ad reports back, so an ad that ends after the rod was
        // unlocked is not counted.
        if (isEarned && !IsOwned()) CountAd();
    };
    AdsHelper::ShowRewarded(*this, onReward, "btn_adsBuyRod");
}

void UIShopRodItem::Buy() {
    _data->obtainedForm == RodObtainedForm::Shop ? BuyRod() : AdsBuyRod();
}

bool UIShopRodItem::IsOwned() const {
    return _data->data().isUnlocked();
}

void UIShopRodItem::ShowAdsWatched() const {
    const int owed = DataPlayer::AdsOwed(*_data);
    const int needed = std::max(_data->cost, owed);  // The price may have dropped since the debt was saved.
    // A cost of 5 with 3 ads owed shows 2/5. A cost cut to 3 with 4 still owed shows 0/4, where
    // the bare cost would give -1/3.
    ShowAdsPrice(fmt::format("{}/{}", needed - owed, needed));
}

void UIShopRodItem::CountAd() const {
    // Must come before the ownership test, since the last ad that is owed is what unlocks the rod.
    DataPlayer::AdsBuyRod(*_data);
    if (IsOwned()) {
        ShowJustBought();
        TakeRod();
    } else {
        ShowAdsWatched();
    }
    PlayBuySound();
}

void UIShopRodItem::TakeRod() const {
    LogHelper::LogEventOpenBuyItem("rod_" + _data->rodName);
    host::Scene::Find<FishingController>()->EquipNewRod(_data, true);
}

}  // namespace Game
