/*
 * Declares the boat list, which takes its row prefab and the rows' parent from the described
 * fields and fills itself in OnFirstFrame.
 */
#pragma once

#include "game/screens/UIShopBoatItem.h"
#include "game/screens/UIShopList.h"

namespace Game {

// Lists every boat.
class UIShopBoat : public UIShopList<UIShopBoatItem> {
public:
    void Describe(host::Fields& field) override {
        field("boatPrefab", _boatPrefab);
        field("content", _content);
    }

private:
    void OnFirstFrame() override;

    std::shared_ptr<host::Template> _boatPrefab;
};

}  // namespace Game
