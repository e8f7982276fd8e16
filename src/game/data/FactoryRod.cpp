/*
 * Binds the rod table to its field and lays spreadsheet rows over it. UpdateRodData finds each
 * row's rod by name and writes through the shared pointer, so whoever holds that record sees the
 * new values.
 */
#include "game/data/FactoryRod.h"

#include "game/data/DataPlayer.h"
#include "game/data/FindRecord.h"
#include "host/core/Log.h"

namespace Game {

void FactoryRod::Describe(host::Fields& field) {
    field("fishingRodConfig", _fishingRodConfig);
}

void FactoryRod::UpdateRodData(const std::vector<FishingRodData>& rows) {
    for (const FishingRodData& row : rows) {
        const auto rod = FindRecord(fishingRodConfig(), &FishingRodData::rodName, row.rodName);
        if (!rod) continue;
        rod->cost = row.cost;
        rod->lure = row.lure;
        rod->luck = row.luck;
        rod->control = row.control;
        rod->resilience = row.resilience;
        rod->maxWeightHolding = row.maxWeightHolding;
        // ReadRod leaves the form at Base when a row's cost is not above 0.
        if (row.obtainedForm != RodObtainedForm::Base) rod->obtainedForm = row.obtainedForm;
        // try_emplace adds a count only for a name that has none, so loading the sheet again does
        // not reset an existing one.
        if (row.obtainedForm == RodObtainedForm::Reward) DataPlayer::rodAds().try_emplace(row.rodName, row.cost);
    }
    host::Log::Info("Updated {} fishing rods in FactoryRod!", rows.size());
}

}  // namespace Game
