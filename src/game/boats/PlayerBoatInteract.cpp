/*
 * Looks for a boat around the character at each physics step and offers it through that boat's
 * service. Only a change of boat touches the button. Boarding switches this component off together
 * with the motor, so the search rests during the drive; StopDriveBoat switches both on again.
 */
#include "game/boats/PlayerBoatInteract.h"

#include <array>

#include "game/boats/BoatManager.h"
#include "game/boats/BoatObjectManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "host/physics/CharacterMotor.h"

namespace Game {

void PlayerBoatInteract::Describe(host::Fields& field) {
    field("radiusCheckBoat", _radiusCheckBoat);
    field("player", _player);
}

void PlayerBoatInteract::StartDriveBoat() {
    _player->SetPlayerState(Player::PlayerState::BoatDriving);
    SetSeated(true);
}

void PlayerBoatInteract::OnPhysicsStep() {
    const host::Ref<BoatObjectManager> boat = FindBoat();
    if (boat == _boatOnOffer) return;
    boat ? Offer(*boat) : _boatOnOffer->GetBoatManager()->HideButtonDriveBoat();
    _boatOnOffer = boat;
}

host::Ref<BoatObjectManager> PlayerBoatInteract::FindBoat() const {
    // A drowned player is about to be taken to the shore, out of any seat.
    if (_player->dead.IsRunning()) return nullptr;
    std::array<host::Collider*, 64> buffer;
    const host::Vec3 position = _player->character->GetTransform().Position();
    for (const host::Collider* collider : host::Physics::OverlapSphere(position, _radiusCheckBoat, buffer)) {
        const auto body = collider->Body();
        const auto boat = body ? body->GetComponent<BoatObjectManager>() : nullptr;
        // The first match is taken, not the nearest. A growing boat is passed over until it is
        // full size.
        if (boat && boat->HasAppeared() && !boat->GetObject().IsBeingDestroyed()) return boat;
    }
    return nullptr;
}

void PlayerBoatInteract::Offer(const BoatObjectManager& boat) {
    const host::Ref<PlayerBoatInteract> self = this;
    // In order, these are run by the drive button, by the leave button, and by CancelDriveBoat
    // whenever it ends a drive.
    boat.GetBoatManager()->InitButtonDriveAction(
        _player->character->GetObject(), [self] { self->StartDriveBoat(); },
        [self] { self->_player->SetPlayerState(Player::PlayerState::Default); }, [self] { self->StopDriveBoat(); });
}

void PlayerBoatInteract::SetSeated(bool seated) {
    _player->character->motor->SetEnabled(!seated);
    SetEnabled(!seated);
    // Forgotten, so the first step after a drive sees the boat as new and offers it again.
    _boatOnOffer = nullptr;
}

}  // namespace Game
