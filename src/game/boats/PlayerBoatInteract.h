#pragma once

#include "host/scene/Component.h"

namespace Game {

class BoatObjectManager;
class Player;

// Offers a boat that is near the player, and hands the body from its motor to the boat's seat and back.
class PlayerBoatInteract : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void StartDriveBoat();
    void StopDriveBoat() { SetSeated(false); }

private:
    void OnPhysicsStep() override;

    host::Ref<BoatObjectManager> FindBoat() const;
    void Offer(const BoatObjectManager& boat);
    void SetSeated(bool seated);

    float _radiusCheckBoat = 5;
    host::Ref<Player> _player;
    host::Ref<BoatObjectManager> _boatOnOffer;
};

}  // namespace Game
