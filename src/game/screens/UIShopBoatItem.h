#pragma once

#include "game/data/Fwd.h"
#include "game/screens/UIShopItem.h"

namespace Game {

// The boat shop's row for one boat. A boat that is bought still has to be chosen in the bag.
class UIShopBoatItem : public UIShopItem {
public:
    void Describe(host::Fields& field) override;

    void Init(std::shared_ptr<BoatData> data);
    void BuyBoat();

private:
    void Buy() override { BuyBoat(); }

    host::Ref<host::Text> _speed;
    host::Ref<host::Text> _steering;
    host::Ref<host::Text> _acceleration;

    std::shared_ptr<BoatData> _data;
};

}  // namespace Game
