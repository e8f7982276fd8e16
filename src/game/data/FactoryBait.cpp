/*
 * Merges rows of balance values into the bait table, changing known records in place so that
 * holders of their pointers see the new values.
 */
#include "game/data/FactoryBait.h"

#include "game/data/FindRecord.h"
#include "host/core/Log.h"

namespace Game {

void FactoryBait::Describe(host::Fields& field) {
    field("baitConfigs", _baitConfigs);
}

void FactoryBait::UpdateBaitData(const std::vector<BaitData>& rows) {
    for (const BaitData& row : rows) {
        const std::shared_ptr<BaitData> bait = FindRecord(baitConfigs(), &BaitData::bait, row.bait);
        if (!bait) {
            // Appending keeps position equal to value only if rows arrive in order: FishHead,
            // value 11, needs eleven records before it.
            instance()->_baitConfigs.push_back(std::make_shared<BaitData>(row));
            continue;
        }
        bait->luck = row.luck;
        bait->resilience = row.resilience;
        bait->lureSpeed = row.lureSpeed;
        bait->price = row.price;
    }
    host::Log::Info("Updated {} baits in FactoryBait!", rows.size());
}

}  // namespace Game
