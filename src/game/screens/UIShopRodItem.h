#pragma once

#include "game/data/Fwd.h"
#include "game/screens/UIShopItem.h"

namespace Game {

// The tackle shop's row for one rod, which cash or a number of ads pays for. What is bought is equipped.
class UIShopRodItem : public UIShopItem {
public:
    void Describe(host::Fields& field) override;

    void Init(std::shared_ptr<FishingRodData> data);

    void BuyRod();
    // Shows one ad, which counts towards the rod.
    void AdsBuyRod();

private:
    void Buy() override;
    bool IsOwned() const;
    void ShowAdsWatched() const;
    void CountAd() const;
    // Reports the purchase, and puts the rod in the player's hands for good.
    void TakeRod() const;

    host::Ref<host::Text> _lure;
    host::Ref<host::Text> _luck;
    host::Ref<host::Text> _control;
    host::Ref<host::Text> _resil;

    std::shared_ptr<FishingRodData> _data;
};

}  // namespace Game
