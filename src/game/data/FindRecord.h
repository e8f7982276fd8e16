#pragma once

#include <memory>
#include <vector>

namespace Game {

// The first record of a table whose field equals the key, or null.
template <class Record, class Field, class Key>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& table, Field Record::*field,
                                   const Key& key) {
    for (const std::shared_ptr<Record>& record : table) {
        if ((*record).*field == key) return record;
    }
    return nullptr;
}

}  // namespace Game
