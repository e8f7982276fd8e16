/*
 * Runs the HUD: it fills the item bar from the saved data, turns slot clicks into player states,
 * and follows bus events to keep the slots and the cash label current. InitTabItem is the common
 * refresh; it clears the marks, so callers that want one set it afterwards. The bar, the cash
 * label and the fade each have one tween, which is killed before its successor starts. The bar's
 * full width is measured on the first frame, before anything can collapse it.
 */
#include "game/screens/MainGUI.h"

#include "game/boats/BoatManager.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/fishing/FishingUltilities.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/Player.h"
#include "game/screens/Formats.h"
#include "game/screens/InventoryGUI.h"
#include "game/screens/TabInventoryItem.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/ui/Button.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"
#include "kivro/view/View.h"

namespace Game {
namespace {

using host::Axis;
using host::Ease;
using host::RectTransform;
using Kivro::StaticBus;
using PlayerState = Player::PlayerState;

constexpr float kFadeSeconds = 0.15f;

// From here on the label is abbreviated, and a count-up would show nothing.
constexpr int kLargestCountUp = 99'999;
constexpr float kCountUpSeconds = 0.45f;
constexpr float kCountUpDelay = 0.1f;

// A bar this narrow or narrower counts as collapsed, though the closing tween aims for 0.
constexpr float kCollapsedWidth = 5;
constexpr float kOpenSeconds = 0.45f;
constexpr float kCollapseSeconds = 0.3f;
constexpr float kOpenArrowGap = 25;
constexpr float kCollapsedArrowGap = 50;

// The child of the rod slot that shows only once the rod can be used.
constexpr int kRodSlotContent = 2;

}  // namespace

void MainGUI::Describe(host::Fields& field) {
    field("boatManager", _boatManager);
    field("tabInventory", _tabInventory);
    field("tabItemBtns", _tabItemBtns);
    // FishSlotCount subtracts the three fixed slots from an unsigned size: three buttons give 0
    // fish slots, while two would wrap round to a huge count.
    field.Check(_tabItemBtns.size() >= kFirstFishSlot, "tabItemBtns", "must start with the rod, bait and boat slots");
    field("itemBarMoving", _itemBarMoving);
    field("backPackage", _backPackage);
    field("cash", _cash);
}

void MainGUI::FadeOut() {
    AutoCloseBackpack();
    Fade(false);
}

void MainGUI::FadeIn() {
    // The bait slot is reloaded before the HUD reappears, so it shows the bait that is current
    // now.
    LoadEquippedBait();
    Fade(true);
}

void MainGUI::SetHoldingRod() {
    if (player->state == PlayerState::Swimming) return;
    ResetButton();
    // Has to be read before SetPlayerState changes the state. The same answer picks the new state
    // and decides whether the slot is marked.
    const bool takesOut = player->state != PlayerState::Fishing;
    player->SetPlayerState(takesOut ? PlayerState::Fishing : PlayerState::Default);
    ItemIn(kRodSlot).IsChoosing(takesOut);
    player->animator->ResetIK();
}

void MainGUI::ResetButton() {
    for (size_t slot = 0; slot < _tabItemBtns.size(); ++slot) ItemIn(slot).IsChoosing(false);
}

void MainGUI::EnableItemRod(bool enable) {
    // The slot's own object stays active; only its button and one child are switched.
    _tabItemBtns[kRodSlot]->SetEnabled(enable);
    _tabItemBtns[kRodSlot]->GetTransform().Child(kRodSlotContent).GetObject().SetActive(enable);
}

void MainGUI::OnFirstFrame() {
    player = host::Scene::Find<Player>();
    // Shown at once, without counting up. It is also the figure from which the first cash update
    // counts.
    _cashTotal = DataPlayer::cash();
    _cash->SetText(CashText(_cashTotal));
    baseWItemBar = _tabInventory->Size().x;

    InitTabItem();
    BindButtons();
    // InitTabItem does not load the rod slot, so it is filled here and later by EventEquipRod.
    if (const auto rod = FishingUltilities::GetRodByName(DataPlayer::currentRodData())) ItemIn(kRodSlot).LoadRod(*rod);
    EnableBoatItemByCurrentBoat(DataPlayer::currentBoatData());
    Subscribe();

    if (const auto registry = IDButtonManager::instance()) {
        registry->InitButtonItemRod(_tabItemBtns[kRodSlot]->GetTransform());
        registry->InitButtonBag(_backPackage->GetTransform());
        registry->InitButtonItemBoat(_tabItemBtns[kBoatSlot]->GetTransform());
    }
}

void MainGUI::BindButtons() {
    for (size_t index = 0; index < FishSlotCount(); ++index) {
        // The index is the fish's position in the bag, captured by value: the button in slot 3
        // holds fish 0, the one in slot 4 fish 1.
        _tabItemBtns[kFirstFishSlot + index]->onClick.Add(*this, [this, index] { SetHoldingFish(index); });
    }
    _itemBarMoving->onClick.Add(this, &MainGUI::ItemBarInteractive);
    _tabItemBtns[kRodSlot]->onClick.Add(this, &MainGUI::SetHoldingRod);
    _tabItemBtns[kBoatSlot]->onClick.Add(this, &MainGUI::SetSpawnBoat);
}

void MainGUI::Subscribe() {
    StaticBus<Event_Fishing_Refresh_List_Fish>::Subscribe(this, &MainGUI::EventCatchFish);
    StaticBus<Event_GUI_EquipBait>::Subscribe(this, &MainGUI::EventEquipBait);
    StaticBus<Event_GUI_EquipRod>::Subscribe(this, &MainGUI::EventEquipRod);
    StaticBus<Event_Data_CashUpdate>::Subscribe(this, &MainGUI::EventCashUpdate);
    StaticBus<Event_GUI_EquipBoat>::Subscribe(this, &MainGUI::EnableBoatItem);
}

TabInventoryItem& MainGUI::ItemIn(size_t slot) const {
    return *_tabItemBtns[slot]->GetComponent<TabInventoryItem>();
}

void MainGUI::InitTabItem() {
    ResetButton();
    // The rod stays marked while it is in hand, whatever refreshed the bar: a sale, a purchase, a battle's last fish.
    if (player && player->state == PlayerState::Fishing) ItemIn(kRodSlot).IsChoosing(true);

    const bool hasBait = DataPlayer::currentBaitData() != Bait::Empty;
    _tabItemBtns[kBaitSlot]->GetObject().SetActive(hasBait);
    if (hasBait) LoadEquippedBait();

    const std::vector<CaughtFish>& bag = DataFishing::fishCought();
    // With five fish slots and three fish, slots 3 to 5 are loaded and 6 and 7 are reset. Fish
    // beyond the last slot are not shown on the bar.
    for (size_t index = 0; index < FishSlotCount(); ++index) {
        TabInventoryItem& item = ItemIn(kFirstFishSlot + index);
        index < bag.size() ? item.LoadData(bag[index]) : item.ResetTab();
    }
    if (const auto boat = FactoryBoat::GetBoatDataByID(DataPlayer::currentBoatData()))
        ItemIn(kBoatSlot).LoadBoat(*boat);
}

void MainGUI::LoadEquippedBait() const {
    // The bait's enum value doubles as its position in the config table, so the two must keep the
    // same order.
    ItemIn(kBaitSlot).LoadBaitData(*FactoryBait::baitConfigs().at(static_cast<size_t>(DataPlayer::currentBaitData())));
}

void MainGUI::EnableBoatItemByCurrentBoat(std::string_view boatName) const {
    _tabItemBtns[kBoatSlot]->GetObject().SetActive(!boatName.empty());
}

void MainGUI::SetHoldingFish(size_t index) {
    // Empty fish slots keep their click handlers; with two fish in the bag, a click on index 2
    // ends here.
    if (player->state == PlayerState::Swimming || index >= DataFishing::fishCought().size()) return;
    TabInventoryItem& item = ItemIn(kFirstFishSlot + index);
    // Read before ResetButton unmarks every slot, or a second click could never put the fish away.
    const bool takesOut = !item.isChoosed;
    ResetButton();
    item.IsChoosing(takesOut);
    // The player gets a pointer into the bag's own list, not a copy of the fish.
    player->SetPlayerState(takesOut ? PlayerState::HoldingFish : PlayerState::Default,
                           &DataFishing::fishCought()[index]);
}

void MainGUI::SetSpawnBoat() {
    // Looked up on the first use if the scene did not supply it.
    if (!_boatManager) _boatManager = host::Scene::Find<BoatManager>();
    _boatManager->CreateBoat(player->character->GetTransform(),
                             FactoryBoat::GetBoatDataByID(DataPlayer::currentBoatData()));
}

void MainGUI::ItemBarInteractive() {
    if (!_tabInventory || !_itemBarMoving)
        return host::Log::Error("ItemBarInteractive: Missing references to UI components.");
    MoveItemBar(_tabInventory->Size().x <= kCollapsedWidth);
}

void MainGUI::MoveItemBar(bool opens) {
    // Two tweens must not drive the same width. The arrow is hidden until the move finishes, so it
    // cannot be clicked halfway.
    itemBarMovingTween.Kill();
    _itemBarMoving->GetObject().SetActive(false);
    _itemBarOpens = opens;

    RectTransform& bar = *_tabInventory;
    RectTransform& arrow = RectTransform::Of(*_itemBarMoving);
    const float barX = bar.AnchoredPosition().x;
    // The arrow goes to its final place at once, while hidden. With barX at 10, opening puts it at
    // -(10 + 25) = -35 and collapsing at 10 - 50 = -40.
    arrow.SetAnchoredPosition(
        {opens ? -(barX + kOpenArrowGap) : barX - kCollapsedArrowGap, arrow.AnchoredPosition().y});

    const auto width = [&bar] { return bar.Size().x; };
    const auto setWidth = [&bar](float value) { bar.SetSize(Axis::Horizontal, value); };
    itemBarMovingTween =
        TweenValue(bar, width, setWidth, opens ? baseWItemBar : 0, opens ? kOpenSeconds : kCollapseSeconds)
            .SetEase(opens ? Ease::OutBack : Ease::InBack)
            .OnComplete(*this, [this, opens] { FinishMovingItemBar(opens); });
}

void MainGUI::FinishMovingItemBar(bool isOpen) {
    // The mirrored arrow is also the record of the bar's resting state, which RewindItemBar reads
    // back.
    _itemBarMoving->GetTransform().SetLocalScale({isOpen ? 1 : -1, 1, 1});
    _itemBarMoving->GetObject().SetActive(true);

    const auto registry = IDButtonManager::instance();
    if (!registry) return;
    // The registry holds the rod and boat buttons only while the open bar shows them, so they are
    // registered anew after each opening.
    if (isOpen) {
        registry->InitButtonItemRod(_tabItemBtns[kRodSlot]->GetTransform());
        registry->InitButtonItemBoat(_tabItemBtns[kBoatSlot]->GetTransform());
    } else {
        registry->RemoveButtonItemRod();
        registry->RemoveButtonItemBoat();
    }
}

void MainGUI::RewindItemBar(bool mayScroll) {
    host::ScrollView& scroll = *_tabInventory->GetComponent<host::ScrollView>();
    scroll.SetNormalizedPosition(Axis::Horizontal, 0);
    scroll.SetEnabled(mayScroll);
    // The arrow turns only once the bar has moved: a bar that is still collapsing opens again, and one that is
    // opening is left to open.
    const bool isMoving = itemBarMovingTween.IsAlive();
    // While moving, the tween's direction decides; at rest, the arrow's scale does. A collapsed
    // bar has scale -1 and opens, an open one has 1 and stays.
    if (isMoving ? !_itemBarOpens : _itemBarMoving->GetTransform().LocalScale().x < 0) MoveItemBar(true);
}

void MainGUI::EventCashUpdate(const Event_Data_CashUpdate& event) {
    InitTabItem();
    CountCashTo(event.value);
    // The refresh has cleared the mark of a held fish, so the player's hands are emptied to match.
    if (player->state == PlayerState::HoldingFish) player->SetPlayerState(PlayerState::Default);
}

void MainGUI::EventCatchFish() {
    InitTabItem();
    const size_t count = DataFishing::fishCought().size();
    if (player->state == PlayerState::HoldingFish && count > 0 && count <= FishSlotCount()) {
        // The newest fish is the last in the bag: with three fish it sits in slot 3 + 3 - 1 = 5.
        // The refresh cleared its mark, so it is set again here. A fish beyond the last slot has
        // nothing to mark.
        ItemIn(kFirstFishSlot + count - 1).IsChoosing(true);
    }
}

void MainGUI::EventEquipBait(const Event_GUI_EquipBait& event) {
    ItemIn(kBaitSlot).LoadBaitData(*event.BaitData);
    // Also shows or hides the slot. If the saved bait is not empty, it is loaded over the event's,
    // so the saved one has the last word.
    InitTabItem();
}

void MainGUI::EventEquipRod(const Event_GUI_EquipRod& event) {
    ItemIn(kRodSlot).LoadRod(*event.data);
}

void MainGUI::EnableBoatItem(const Event_GUI_EquipBoat& event) {
    // No boat gives an empty name, which hides the slot.
    EnableBoatItemByCurrentBoat(event.BoatDataEquip ? event.BoatDataEquip->boatName : "");
    if (event.BoatDataEquip) ItemIn(kBoatSlot).LoadBoat(*event.BoatDataEquip);
}

void MainGUI::CountCashTo(int total) {
    // The new total is stored at once, so an update during a count starts from the previous total,
    // not from the figure on the label: 100 to 150, interrupted by 170, goes on from 150.
    const int previous = std::exchange(_cashTotal, total);
    const auto show = [&label = *_cash](int value) { label.SetText(CashText(value)); };
    // Comes before the early return, or a running count would overwrite the large total shown
    // directly.
    _countUp.Kill();
    if (total > kLargestCountUp) return show(total);
    _countUp = TweenValue(
                   *_cash, [previous] { return previous; }, show, total, kCountUpSeconds)
                   .SetEase(Ease::OutSine)
                   .SetDelay(kCountUpDelay);
}

void MainGUI::AutoCloseBackpack() {
    // Does nothing if no bag is found in the scene.
    if (const auto bag = host::Scene::Find<InventoryGUI>()) bag->GetComponent<Kivro::View>()->Close();
}

void MainGUI::Fade(bool show) {
    // Stops a fade in the other direction from working on the same alpha.
    _fade.Kill();
    _fade = TweenAlpha(*GetComponent<host::CanvasGroup>(), show ? 1 : 0, kFadeSeconds).OnComplete(*this, [this, show] {
        // Switched only at the end of the fade: on the way out the buttons stay until they are
        // transparent, and on the way in they return once the alpha has reached 1.
        SetCanvas(show);
    });
}

void MainGUI::SetCanvas(bool active) {
    _tabInventory->GetObject().SetActive(active);
    _itemBarMoving->GetObject().SetActive(active);
    _backPackage->GetObject().SetActive(active);
    // The other buttons are only transparent, and must not take the player's drags either.
    GetComponent<host::CanvasGroup>()->SetBlocksPointer(active);
}

}  // namespace Game
