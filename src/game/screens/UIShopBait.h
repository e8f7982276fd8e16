#pragma once

#include "game/screens/UIShopBaitItem.h"
#include "game/screens/UIShopList.h"

namespace Game {

// Lists every kind of bait, by price.
class UIShopBait : public UIShopList<UIShopBaitItem> {
public:
    void Describe(host::Fields& field) override {
        field("baitPrefab", _baitPrefab);
        field("content", _content);
    }

    // The cheapest first; equal prices keep their order.
    void Sort();

private:
    void OnFirstFrame() override;
    void PlaceRows() const;

    std::shared_ptr<host::Template> _baitPrefab;
};

}  // namespace Game
