/*
 * Blocks a zone until a mission chain is done. The first frame takes the wall away if the chain is
 * already done; after that, OpenZone asks again at each Event_Mission_Complete. A Character that
 * runs into the wall is shown a hint.
 */
#include "game/world/SpecialZoneCollider.h"

#include "game/data/Events.h"
#include "game/missions/DataMission.h"
#include "game/missions/MissionChain.h"
#include "game/player/Character.h"
#include "game/screens/UINotificationText.h"
#include "host/physics/Collider.h"

namespace Game {

void SpecialZoneCollider::Describe(host::Fields& field) {
    field.Required("missionToOpen", _missionToOpen);
    field("zoneName", _zoneName);
}

void SpecialZoneCollider::OnFirstFrame() {
    if (IsMissionDone()) GetObject().SetActive(false);
    Kivro::StaticBus<Event_Mission_Complete>::Subscribe(this, &SpecialZoneCollider::OpenZone);
}

void SpecialZoneCollider::OnCollisionEnter(const host::Collision& collision) {
    host::Log::Info("{}", collision.object.Name());
    if (collision.object.GetComponent<Character>()) UINotificationText::Push("You need to equip the Magma Rod.");
}

void SpecialZoneCollider::OpenZone() {
    // OpenZone isn't told which mission has ended, and a wall that is already gone mustn't
    // announce itself again.
    if (!GetObject().IsActiveSelf() || !IsMissionDone()) return;
    GetObject().SetActive(false);
    UINotificationText::Push(_zoneName + " has been opened.");
}

bool SpecialZoneCollider::IsMissionDone() const {
    return DataMission::CheckIdsMissionChainDone(_missionToOpen->idChain);
}

}  // namespace Game
