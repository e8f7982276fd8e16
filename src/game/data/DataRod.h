#pragma once

#include "game/data/UnlockBlock.h"

namespace Game {

// Which rods the player owns: from the first start, the table's first.
class DataRod : public UnlockBlock<DataRod> {
public:
    void Describe(host::Fields& field) override;

    // The asset name of the starting rod. The equipped rod is DataPlayer's.
    static std::string& current() { return instance()._current; }

private:
    void Init() override;

    std::string _current;
};

}  // namespace Game
