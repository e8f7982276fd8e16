#pragma once

#include "game/data/Fwd.h"
#include "game/screens/UIShopItem.h"

namespace Game {

// The tackle shop's row for a pack of one kind of bait. What is bought goes on the hook.
class UIShopBaitItem : public UIShopItem {
public:
    void Describe(host::Fields& field) override;

    void Init(std::shared_ptr<BaitData> data);
    int Cost() const;

    void BuyBait();
    // One ad pays for the pack, whatever number the price shows.
    void AdsBuyBait();

private:
    void Buy() override { IsAdPriced() ? AdsBuyBait() : BuyBait(); }
    bool IsAdPriced() const;
    void HandOver(bool free) const;

    host::Ref<host::Text> _lure;
    host::Ref<host::Text> _luck;
    host::Ref<host::Text> _resil;

    std::shared_ptr<BaitData> _data;
};

}  // namespace Game
