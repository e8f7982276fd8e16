#pragma once

#include "host/scene/Component.h"

namespace Game {

// A wall round a locked island, which tells a boat's driver why it is there.
class LockZoneCollider : public host::Component {
    void OnCollisionEnter(const host::Collision& collision) override;
};

}  // namespace Game
