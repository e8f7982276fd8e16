#pragma once

#include <memory>
#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "host/content/Asset.h"
#include "host/core/Color.h"

namespace Game {

// One kind of bait.
class BaitData : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    // How much likelier this bait makes a bite of that fish.
    float GetPreferenceBonus(const FishData& fish) const;

    // Behind its icon, and behind its whole entry in a list.
    host::Color iconBgColor() const { return _iconBgColor; }
    host::Color bgColor() const { return _bgColor; }

    Bait bait = Bait::Empty;
    std::shared_ptr<host::Sprite> icon;
    float luck = 0;
    float resilience = 0;
    float lureSpeed = 0;
    // Cash for one pack. The shop takes 1 to 4 as a number of rewarded ads instead.
    int price = 0;

private:
    host::Color _iconBgColor;
    host::Color _bgColor;
};

}  // namespace Game
