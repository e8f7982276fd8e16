/*
 * Fills a boat's row and sells the boat once, for cash. The unlocked flag in the boat's data
 * decides whether the row opens with a buy button or a tick, and BuyBoat reads it again before any
 * purchase.
 */
#include "game/screens/UIShopBoatItem.h"

#include "game/ads/LogHelper.h"
#include "game/data/BoatData.h"
#include "game/data/DataPlayer.h"
#include "host/ui/Text.h"

namespace Game {

void UIShopBoatItem::Describe(host::Fields& field) {
    UIShopItem::Describe(field);
    field("speed", _speed);
    field("steering", _steering);
    field("acceleration", _acceleration);
}

void UIShopBoatItem::Init(std::shared_ptr<BoatData> data) {
    _data = std::move(data);
    ShowGoods(_data->boatName, _data->boatImage);
    ShowCashPrice(_data->boatPrice);
    ShowStat(*_speed, _data->boatMaxSpeed);
    ShowStat(*_steering, _data->boatSteering);
    ShowStat(*_acceleration, _data->boatSpeedUp);
    ShowOwned(_data->data().isUnlocked());
}

void UIShopBoatItem::BuyBoat() {
    // Ownership is tested first, so a boat that is already unlocked never gets as far as the cash
    // check.
    if (_data->data().isUnlocked() || !DataPlayer::CheckEnoughCashToBuy(_data->boatPrice)) return;
    DataPlayer::BuyBoat(*_data);
    ShowJustBought();
    PlayBuySound();
    LogHelper::LogEventOpenBuyItem("boat_" + _data->boatName);
}

}  // namespace Game
