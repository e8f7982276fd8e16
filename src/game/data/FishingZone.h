#pragma once

#include <memory>
#include <vector>
#include "game/data/Fwd.h"
#include "host/content/Asset.h"

namespace Game {

// A stretch of water and the species that live in it.
class FishingZone : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    const std::vector<std::shared_ptr<FishData>>& listFishs() const { return _listFishs; }

    // Its name. The translated term is "zone_" and the name without spaces.
    std::string Area;

private:
    std::vector<std::shared_ptr<FishData>> _listFishs;
};

}  // namespace Game
