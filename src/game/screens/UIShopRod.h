#pragma once

#include "game/screens/UIShopList.h"
#include "game/screens/UIShopRodItem.h"

namespace Game {

// Lists the rods that are sold on the island that the player is on.
class UIShopRod : public UIShopList<UIShopRodItem> {
public:
    void Describe(host::Fields& field) override {
        field("rodPrefab", _rodPrefab);
        field("content", _content);
    }

private:
    void OnFirstFrame() override;

    std::shared_ptr<host::Template> _rodPrefab;
};

}  // namespace Game
