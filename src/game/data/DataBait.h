#pragma once

#include <map>
#include <string>
#include "kivro/data/LDataBlock.h"

namespace Game {

// The bait panel's own count of purchases, by the name of the kind. The bait that the player fishes with is
// DataPlayer's.
class DataBait : public Kivro::LDataBlock<DataBait> {
public:
    void Describe(host::Fields& field) override;

    static int GetNumberBait(const std::string& key);
    static void AddBait(const std::string& key, int amount);
    // Takes that many if there are enough, and answers how many it took.
    static int GetBait(const std::string& key, int amount);

private:
    std::map<std::string, int> _datas;
};

}  // namespace Game
