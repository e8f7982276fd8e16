#pragma once

#include <map>
#include <string>
#include "game/data/ObjectStateData.h"
#include "kivro/data/LDataBlock.h"

namespace Game {

// The base of a save block that holds, by name, which things of one kind are unlocked.
template <class T>
class UnlockBlock : public Kivro::LDataBlock<T> {
public:
    void Describe(host::Fields& field) override { field("datas", _datas); }

    // Adds a locked state for a name that has none.
    static ObjectStateData& Get(const std::string& name) { return T::instance()._datas[name]; }
    static bool CheckExist(const std::string& name) { return T::instance()._datas.contains(name); }

private:
    std::map<std::string, ObjectStateData> _datas;
};

}  // namespace Game
