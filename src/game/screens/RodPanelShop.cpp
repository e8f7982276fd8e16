/*
 * Fills the generic shop panel with the configured rods and shows the picked one's four stats.
 * DataRod is asked afresh whenever a record is shown, so the panel keeps no ownership state of its
 * own.
 */
#include "game/screens/RodPanelShop.h"

#include "game/data/DataRod.h"
#include "game/data/FactoryRod.h"
#include "host/render/Sprite.h"

namespace Game {

void RodPanelShop::Describe(host::Fields& field) {
    PanelShop::Describe(field);
    field("rodPrefab", _rodPrefab);
    field("lure", _lure);
    field("luck", _luck);
    field("control", _control);
    field("resilience", _resilience);
}

void RodPanelShop::EquipFishingRod() {
    // Must come before ShowJustBought, which previews the rod again: ShowRecord then finds it in
    // DataRod and takes the button away.
    DataRod::Get(PickedRecord().rodName);
    ShowJustBought();
}

void RodPanelShop::OnFirstFrame() {
    Build(*_rodPrefab, FactoryRod::fishingRodConfig());
}

void RodPanelShop::SetUpEntry(RodItemShop& entry, const std::shared_ptr<FishingRodData>& rod) {
    entry.InitItem(*rod);
    // Marks rods had from earlier, since ShowJustBought marks only the one just picked.
    if (DataRod::CheckExist(rod->rodName)) entry.Bought();
}

void RodPanelShop::ShowRecord(const FishingRodData& rod) {
    _name->SetText(rod.rodName);
    _lure->SetText(fmt::format("{}", rod.lure));
    _luck->SetText(fmt::format("{}", rod.luck));
    _control->SetText(fmt::format("{}", rod.control));
    _resilience->SetText(fmt::format("{}", rod.resilience));
    ShowButton(DataRod::CheckExist(rod.rodName), "");
}

}  // namespace Game
