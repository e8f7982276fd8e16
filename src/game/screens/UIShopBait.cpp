/*
 * Builds one row for each bait config after the first, sorts the rows by price and then moves the
 * cheapest to third place. The order lives in _itemBtns, and PlaceRows carries it over to the
 * scene, so a change to the vector shows only once PlaceRows has run.
 */
#include "game/screens/UIShopBait.h"

#include <algorithm>
#include <span>

#include "game/data/FactoryBait.h"
#include "game/tutorial/IDButtonManager.h"

namespace Game {
namespace {

// Where the cheapest row, which an ad pays for, is put.
constexpr size_t kCheapestPlace = 2;

}  // namespace

void UIShopBait::Sort() {
    std::ranges::stable_sort(_itemBtns, {}, [](const host::Ref<UIShopBaitItem>& row) { return row->Cost(); });
    PlaceRows();
}

void UIShopBait::OnFirstFrame() {
    const auto& baits = FactoryBait::baitConfigs();
    for (const auto& bait : std::span(baits).subspan(std::min<size_t>(1, baits.size()))) AddRow(*_baitPrefab, bait);
    // Must come before the sort, while the front row is still the first one added, whatever its
    // price.
    if (const auto registry = IDButtonManager::instance(); registry && !_itemBtns.empty())
        registry->InitButtonBuyFirstBait(_itemBtns.front()->BuyButton());

    Sort();
    if (_itemBtns.size() <= kCheapestPlace) return;
    // Prices 1, 5, 8, 9 become 5, 8, 1, 9: only the first three places turn.
    std::rotate(_itemBtns.begin(), _itemBtns.begin() + 1, _itemBtns.begin() + kCheapestPlace + 1);
    PlaceRows();
}

void UIShopBait::PlaceRows() const {
    // Sending each row to the end in turn leaves the siblings in the vector's order.
    for (const host::Ref<UIShopBaitItem>& row : _itemBtns) row->GetTransform().SetAsLastSibling();
}

}  // namespace Game
