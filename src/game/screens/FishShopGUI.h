#pragma once

#include "game/screens/ItemList.h"

namespace host {
class Button;
class RectTransform;
class Text;
}  // namespace host

namespace Game {

class InventoryFishOptionItem;
class MissionChain;

// The fish market: the player picks fish from the bag and sells them, for twice their value after a rewarded ad.
class FishShopGUI : public ItemList {
public:
    void Describe(host::Fields& field) override;

    // Picks every fish, or none if all are picked.
    void InteractiveAll();
    void SellChoosedFish();
    void SellX2();

private:
    // Places in the bag, in rising order.
    using Positions = std::vector<size_t>;

    void OnFirstFrame() override;
    void SpawnItem();
    void ItemOnclick(InventoryFishOptionItem& item);
    Positions Selected() const;
    void CaculateValue() const;

    static int ValueOf(const Positions& fish, int factor);
    static void Sell(const Positions& fish, int factor);
    void ShowSale(const Positions& fish, const host::Button& button);

    host::Ref<host::Text> _amount;
    host::Ref<host::Text> _value;
    host::Ref<host::Text> _valuex2;
    // While this chain runs, the double sale is not on offer.
    std::shared_ptr<MissionChain> _missionSell;
    host::Ref<host::Button> _selectBtn;
    host::Ref<host::Button> _sellBtn;
    host::Ref<host::Button> _sellx2Btn;
    // Where the coins fly.
    host::Ref<host::RectTransform> _cashPos;

    // Card i shows fish i of the bag.
    std::vector<host::Ref<InventoryFishOptionItem>> _items;
};

}  // namespace Game
