#pragma once

#include "game/screens/BaitItemShop.h"
#include "game/screens/PanelShop.h"

namespace Game {

// A panel that hands out bait one at a time, and counts it in DataBait.
class BaitPanelShop : public PanelShop<BaitItemShop, BaitData> {
public:
    void Describe(host::Fields& field) override;

    void BuyBait();

private:
    void OnFirstFrame() override;
    void SetUpEntry(BaitItemShop& entry, const std::shared_ptr<BaitData>& bait) override;
    void ShowRecord(const BaitData& bait) override;
    void Get() override { BuyBait(); }

    std::shared_ptr<host::Template> _baitPrefab;
    host::Ref<host::Text> _lure;
    host::Ref<host::Text> _resilience;
    host::Ref<host::Text> _numberCurrent;
};

}  // namespace Game
