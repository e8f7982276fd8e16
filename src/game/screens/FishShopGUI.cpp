/*
 * Lists the bag as cards and sells the picked ones. What holds it together is that a card and its
 * fish share one position: the picks are gathered as positions, Sell removes those from the bag,
 * and ShowSale removes the same ones from the cards. The two must therefore run in that order with
 * the same list. Selling itself touches no widget, so it also works after the screen is gone.
 */
#include "game/screens/FishShopGUI.h"

#include "game/ads/AdsHelper.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/Events.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FactorySFX.h"
#include "game/data/Saturate.h"
#include "game/missions/DataMission.h"
#include "game/missions/MissionChain.h"
#include "game/screens/InventoryFishOptionItem.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/effects/CoroutineRunner.h"
#include "kivro/effects/UIEffectSpawner.h"

namespace Game {
namespace {

constexpr int kPlainFactor = 1;
constexpr int kAdFactor = 2;

constexpr int kCoinCount = 10;
constexpr float kCoinFlightSeconds = 0.5f;
constexpr float kCoinGrowSeconds = 0.15f;
constexpr host::Vec2 kCoinScatter{75, 75};
constexpr float kCoinInterval = 0.1f;

}  // namespace

void FishShopGUI::Describe(host::Fields& field) {
    ItemList::Describe(field);
    field("amount", _amount);
    field("value", _value);
    field("valuex2", _valuex2);
    field.Required("missionSell", _missionSell);
    field("selectBtn", _selectBtn);
    field("sellBtn", _sellBtn);
    field("sellx2Btn", _sellx2Btn);
    field("cashPos", _cashPos);
}

void FishShopGUI::InteractiveAll() {
    // With 3 of 5 picked this is true and all 5 become picked; with 5 of 5 it is false and all are
    // cleared.
    const bool picks = Selected().size() < _items.size();
    for (const auto& item : _items) item->SetChoosed(picks);
    CaculateValue();
}

void FishShopGUI::SellChoosedFish() {
    const Positions fish = Selected();
    if (fish.empty()) return;
    Sell(fish, kPlainFactor);
    ShowSale(fish, *_sellBtn);
}

void FishShopGUI::SellX2() {
    // Copied into the callback below, so changing the picks while the ad runs does not change what
    // is sold.
    const Positions fish = Selected();
    if (fish.empty()) return;
    const size_t bagSize = DataFishing::fishCought().size();
    // The screen is held as a reference that can be tested, not as a bare this, because it may be
    // destroyed before the ad ends.
    const auto onReward = [screen = host::Ref<FishShopGUI>(*this), fish, bagSize](bool isEarned) {
        // Another sale got in before the ad ended, and the positions no longer mean these fish.
        if (!isEarned || DataFishing::fishCought().size() != bagSize) return;
        // Sell is static, which lets it run here without a screen.
        Sell(fish, kAdFactor);
        if (screen) screen->ShowSale(fish, *screen->_sellx2Btn);
    };
    // A watched ad pays even if the screen has closed behind it.
    AdsHelper::ShowRewarded(Kivro::CoroutineRunner::Instance(), onReward, "btn_sellX2");
}

void FishShopGUI::OnFirstFrame() {
    SpawnItem();
    _selectBtn->onClick.Add(this, &FishShopGUI::InteractiveAll);
    _sellBtn->onClick.Add(this, &FishShopGUI::SellChoosedFish);
    _sellx2Btn->onClick.Add(this, &FishShopGUI::SellX2);
    // Hides the doubled sale for as long as the screen is open; the mission is looked at only this
    // once.
    if (DataMission::GetMissionProgressMissionDoing(_missionSell->idChain)) _sellx2Btn->GetObject().SetActive(false);

    if (const auto registry = IDButtonManager::instance()) {
        // The tutorial needs a card to point at, and an empty bag has none.
        if (!_items.empty()) registry->InitButtonFirstOptionFishOnFishSellShop(_items.front()->GetTransform());
        registry->InitButtonSellFish(_sellBtn->GetTransform());
    }
}

void FishShopGUI::SpawnItem() {
    for (const CaughtFish& fish : DataFishing::fishCought()) {
        auto& item = AddItem<InventoryFishOptionItem>();
        item.InitItemShop(fish);
        item.GetButton().onClick.Add(*this, [this, &item] { ItemOnclick(item); });
        // Every fish gets a card, in bag order, and that is what makes positions interchangeable
        // between the two lists.
        _items.emplace_back(item);
    }
    CaculateValue();
}

void FishShopGUI::ItemOnclick(InventoryFishOptionItem& item) {
    item.SetChoosed(!item.IsChoosed());
    CaculateValue();
}

// Walks the cards from front to back, so the result rises. Sell and ShowSale rely on this when
// they erase from the back.
FishShopGUI::Positions FishShopGUI::Selected() const {
    Positions fish;
    for (size_t position = 0; position < _items.size(); ++position) {
        if (_items[position]->IsChoosed()) fish.push_back(position);
    }
    return fish;
}

void FishShopGUI::CaculateValue() const {
    const Positions fish = Selected();
    const int cash = ValueOf(fish, kPlainFactor);
    _amount->SetText(fmt::format("{}/{}", fish.size(), _items.size()));
    // With nothing picked the price labels are blank, while the count still reads, say, 0/5.
    _value->SetText(cash > 0 ? fmt::format("{} $", cash) : "");
    _valuex2->SetText(cash > 0 ? fmt::format("({} $)", ValueOf(fish, kAdFactor)) : "");
    _valuex2->GetObject().SetActive(cash > 0);
}

int FishShopGUI::ValueOf(const Positions& fish, int factor) {
    double sum = 0;
    // The checked at() throws on a position outside the bag instead of reading past its end.
    for (const size_t position : fish) sum += DataFishing::fishCought().at(position).price;
    // Rounds the sum once and multiplies after that, so the doubled price is exactly twice the
    // plain one shown: 20.7 becomes 21 and then 42. The 64-bit product leaves room for the
    // doubling before it is brought back to an int.
    return AddSaturating(0, int64_t{host::RoundToInt(sum)} * factor);
}

void FishShopGUI::Sell(const Positions& fish, int factor) {
    // Worked out before anything is erased, since the prices are read from the bag.
    const int cash = ValueOf(fish, factor);
    std::vector<CaughtFish>& bag = DataFishing::fishCought();
    // From the back, so that each position still names the fish it did.
    for (auto position = fish.rbegin(); position != fish.rend(); ++position) bag.erase(bag.begin() + *position);
    Kivro::StaticBus<Mission_Event_FishSellInfor>::Post({cash, static_cast<int>(fish.size())});
    DataPlayer::CashUpdate(cash);

    // The cash first: a crash in between costs the player nothing.
    DataPlayer::Save();
    DataFishing::Save();
    Kivro::AudioManager::Play(FactorySFX::clickSell());
}

// Expects the bag to have lost these fish already, because CaculateValue prices the remaining
// cards by their new positions.
void FishShopGUI::ShowSale(const Positions& fish, const host::Button& button) {
    // From the back here too: taking out card 1 first would turn card 3 into card 2.
    for (auto it = fish.rbegin(); it != fish.rend(); ++it) {
        const size_t position = *it;
        _items[position]->GetObject().Destroy();
        _items.erase(_items.begin() + position);
    }
    ShowEmptyNote(_items.empty());
    CaculateValue();
    // The coins start from the button that made the sale, so each caller passes its own.
    Kivro::UIEffectSpawner::SpawnEffect(host::RectTransform::Of(button), _cashPos, FactoryPrefab::cashPrefab(),
                                        kCoinCount, kCoinFlightSeconds, kCoinGrowSeconds, kCoinScatter, kCoinInterval);
}

}  // namespace Game
