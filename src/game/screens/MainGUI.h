#pragma once

#include "game/data/Events.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class RectTransform;
class Text;
}  // namespace host

namespace Game {

class BoatManager;
class Player;
class TabInventoryItem;

// The HUD: the cash counter, and the item bar with its slots for the rod, the bait, the boat and the fish in the bag.
// Other features hang their overlays under its object, so that they fade with it.
class MainGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void FadeOut();
    void FadeIn();

    // Takes the rod out, or puts it away.
    void SetHoldingRod();
    // Clears the selection.
    void ResetButton();
    void EnableItemRod(bool enable);

    // Both scroll the bar to its start and open it; the second also keeps it from scrolling.
    void ResetScroll() { RewindItemBar(true); }
    void LockScroll() { RewindItemBar(false); }

private:
    enum Slot { kRodSlot, kBaitSlot, kBoatSlot, kFirstFishSlot };

    void OnFirstFrame() override;
    void BindButtons();
    void Subscribe();

    TabInventoryItem& ItemIn(size_t slot) const;
    size_t FishSlotCount() const { return _tabItemBtns.size() - kFirstFishSlot; }
    void InitTabItem();
    void LoadEquippedBait() const;
    void EnableBoatItemByCurrentBoat(std::string_view boatName) const;

    void SetHoldingFish(size_t index);
    void SetSpawnBoat();
    void ItemBarInteractive();
    void MoveItemBar(bool opens);
    void FinishMovingItemBar(bool isOpen);
    void RewindItemBar(bool mayScroll);

    void EventCashUpdate(const Event_Data_CashUpdate& event);
    void EventCatchFish();
    void EventEquipBait(const Event_GUI_EquipBait& event);
    void EventEquipRod(const Event_GUI_EquipRod& event);
    void EnableBoatItem(const Event_GUI_EquipBoat& event);

    void CountCashTo(int total);
    static void AutoCloseBackpack();
    void Fade(bool show);
    void SetCanvas(bool active);

    host::Ref<Player> player;
    host::Ref<BoatManager> _boatManager;
    host::Ref<host::RectTransform> _tabInventory;
    std::vector<host::Ref<host::Button>> _tabItemBtns;
    // The arrow. Its x scale is 1 while the bar is open and −1 while it is collapsed.
    host::Ref<host::Button> _itemBarMoving;
    host::Ref<host::Button> _backPackage;
    host::Ref<host::Text> _cash;

    float baseWItemBar = 0;
    // Where the running bar tween takes the bar.
    bool _itemBarOpens = true;
    int _cashTotal = 0;
    host::Tween itemBarMovingTween;
    host::Tween _countUp;
    host::Tween _fade;
};

}  // namespace Game
