#include "game/screens/UIShopBoat.h"

#include "game/data/DataPlayer.h"
#include "game/data/FactoryBoat.h"
#include "game/tutorial/IDButtonManager.h"

namespace Game {
namespace {

bool CanBuy(const BoatData& boat) {
    return DataPlayer::cash() > 0 && DataPlayer::cash() >= boat.boatPrice && !boat.data().isUnlocked();
}

}  // namespace

void UIShopBoat::OnFirstFrame() {
    const auto& boats = FactoryBoat::boatConfigs();
    for (const auto& boat : boats) AddRow(*_boatPrefab, boat);

    // The tutorial must not insist on a button that would refuse.
    if (const auto registry = IDButtonManager::instance(); registry && !boats.empty() && CanBuy(*boats.front()))
        registry->InitButtonShopBuyFirstBoat(_itemBtns.front()->BuyButton());
}

}  // namespace Game
