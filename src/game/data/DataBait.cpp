/*
 * Keeps bait counts by name in one map and leaves saving to the caller.
 */
#include "game/data/DataBait.h"

#include "game/data/Saturate.h"

namespace Game {

void DataBait::Describe(host::Fields& field) {
    field("datas", _datas);
}

int DataBait::GetNumberBait(const std::string& key) {
    const auto found = instance()._datas.find(key);
    return found == instance()._datas.end() ? 0 : found->second;
}

void DataBait::AddBait(const std::string& key, int amount) {
    int& count = instance()._datas[key];
    count = AddSaturating(count, amount);
}

int DataBait::GetBait(const std::string& key, int amount) {
    // A negative amount must stop here, because the negation below would turn it into a gift of
    // bait.
    if (amount <= 0 || GetNumberBait(key) < amount) return 0;
    AddBait(key, -amount);
    return amount;
}

}  // namespace Game
