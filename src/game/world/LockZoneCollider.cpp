/*
 * Pushes a notice when the object that hits it has a BoatController, and ignores other collisions.
 */
#include "game/world/LockZoneCollider.h"

#include "game/boats/BoatController.h"
#include "game/screens/UINotificationText.h"
#include "host/physics/Collider.h"

namespace Game {

void LockZoneCollider::OnCollisionEnter(const host::Collision& collision) {
    if (collision.object.GetComponent<BoatController>()) UINotificationText::Push("This island is currently locked.");
}

}  // namespace Game
