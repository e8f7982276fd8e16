/*
 * Fills the bait panel from the bait table and adds one bait to DataBait per purchase. The enum
 * name of a bait serves as both its key in DataBait and its label.
 */
#include "game/screens/BaitPanelShop.h"

#include "game/data/DataBait.h"
#include "game/data/FactoryBait.h"
#include "host/render/Sprite.h"

namespace Game {
namespace {

std::string KeyOf(const BaitData& bait) {
    return std::string(host::EnumName(bait.bait));
}

}  // namespace

void BaitPanelShop::Describe(host::Fields& field) {
    PanelShop::Describe(field);
    field("baitPrefab", _baitPrefab);
    field("lure", _lure);
    field("resilience", _resilience);
    field("numberCurrent", _numberCurrent);
}

void BaitPanelShop::BuyBait() {
    DataBait::AddBait(KeyOf(PickedRecord()), 1);
    // The details are drawn again because the count they show has just gone up by one.
    ShowRecord(PickedRecord());
}

void BaitPanelShop::OnFirstFrame() {
    Build(*_baitPrefab, FactoryBait::baitConfigs());
}

void BaitPanelShop::SetUpEntry(BaitItemShop& entry, const std::shared_ptr<BaitData>& bait) {
    // The entry gets the count as it stands when the panel is built; BuyBait itself redraws only
    // the details.
    entry.Init(*bait, DataBait::GetNumberBait(KeyOf(*bait)));
}

void BaitPanelShop::ShowRecord(const BaitData& bait) {
    const std::string name = KeyOf(bait);
    _name->SetText(name);
    _lure->SetText(fmt::format("{}", bait.lureSpeed));
    _resilience->SetText(fmt::format("{}", bait.resilience));
    _numberCurrent->SetText(fmt::format("<color=green>{0}</color>", DataBait::GetNumberBait(name)));
}

}  // namespace Game
