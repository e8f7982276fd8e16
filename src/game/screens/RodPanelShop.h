#pragma once

#include "game/screens/PanelShop.h"
#include "game/screens/RodItemShop.h"

namespace Game {

// A panel that counts a rod as had once DataRod knows it. Getting one here does not unlock it.
class RodPanelShop : public PanelShop<RodItemShop, FishingRodData> {
public:
    void Describe(host::Fields& field) override;

    void EquipFishingRod();

private:
    void OnFirstFrame() override;
    void SetUpEntry(RodItemShop& entry, const std::shared_ptr<FishingRodData>& rod) override;
    void ShowRecord(const FishingRodData& rod) override;
    void Get() override { EquipFishingRod(); }

    std::shared_ptr<host::Template> _rodPrefab;
    host::Ref<host::Text> _lure;
    host::Ref<host::Text> _luck;
    host::Ref<host::Text> _control;
    host::Ref<host::Text> _resilience;
};

}  // namespace Game
