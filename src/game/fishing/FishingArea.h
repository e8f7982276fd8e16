#pragma once

#include "host/scene/Component.h"
#include "host/tween/Sequence.h"

namespace host {
class WorldText;
}

namespace Game {

class FishingZone;

// Says which zone the water collider beside it belongs to.
class FishingArea : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Fades the zone's name in over the water, and out again.
    void ShowZoneName();

    std::shared_ptr<FishingZone> fishingZone;

private:
    host::Ref<host::WorldText> _nameText;
    host::Tween _fade;
};

}  // namespace Game
