/*
 * Follows which island the player is on by trigger events: entering hands this island to the
 * player's Character, and leaving hands it none. Other visitors are passed over.
 */
#include "game/world/Island.h"

#include "game/anglers/WaypointMap.h"
#include "game/data/FishingRodData.h"
#include "game/data/FishingZone.h"
#include "game/player/Character.h"
#include "host/physics/Collider.h"

namespace Game {
namespace {

void TellIfPlayer(const host::Collider& visitor, host::Ref<Island> island) {
    if (visitor.GetObject().Tag() != "Player") return;
    // The tag alone is not enough: a tagged collider without a Character beside it is passed over
    // too.
    if (const auto body = visitor.GetComponent<Character>()) body->SetCurrentIsland(island);
}

}  // namespace

void Island::Describe(host::Fields& field) {
    field("islandName", islandName);
    field("center", center);
    field("islandRange", islandRange);
    field("shopRodData", _shopRodData);
    field("waypointMap", waypointMap);
    field("dock", dock);
}

void Island::OnTriggerEnter(host::Collider& other) {
    TellIfPlayer(other, this);
}

void Island::OnTriggerExit(host::Collider& other) {
    TellIfPlayer(other, nullptr);
}

}  // namespace Game
