/*
 * Looks for shopkeepers and fishing water around the player in each late frame, and reports only
 * changes. Each probe runs a sphere query, compares the result with the flag from the last frame,
 * and posts an event, shows the zone's name or logs when the flag flips.
 */
#include "game/player/PlayerInteractive.h"

#include <array>

#include "game/data/Events.h"
#include "game/dialog/PlayerMissionInteract.h"
#include "game/fishing/FishingArea.h"
#include "game/world/NPC.h"
#include "host/physics/Physics.h"

namespace Game {
namespace {

using host::Collider;
using host::Physics;
using host::Ref;

// The size of each query's buffer. A search looks at no more colliders than this, so a crowded
// mask can leave some out.
constexpr size_t kMostColliders = 16;

}  // namespace

void PlayerInteractive::Describe(host::Fields& field) {
    field("radiusCheckNPCs", radiusCheckNPCs);
    field("angle", angle);
    field("targetMask", targetMask);
    field("obstructionMask", obstructionMask);
    field("radiusCheckFishingZone", radiusCheckFishingZone);
    field("waterLayerMask", waterLayerMask);
    field("missionInteract", _missionInteract);
}

void PlayerInteractive::OnLateFrame() {
    ProbeShopkeepers();
    ProbeWater();
}

void PlayerInteractive::ProbeShopkeepers() {
    const Ref<NPC> shopkeeper = FindShopkeeperInView();
    // The flag is updated and compared in one step. Only presence counts: moving straight from one
    // shopkeeper to another changes nothing and posts no event.
    if (std::exchange(lastValidTargetState, bool(shopkeeper)) == bool(shopkeeper)) return;
    if (!shopkeeper) {
        Kivro::StaticBus<Event_Interact_RemoveNPC>::Post({NPCs::FishShop});
    } else if (!_missionInteract || !_missionInteract->isInteracted) {
        Kivro::StaticBus<Event_Interact_AddNPC>::Post({shopkeeper->Npc});
    }
}

void PlayerInteractive::ProbeWater() {
    const Ref<FishingArea> area = FindFishingArea();
    if (std::exchange(isInFishingZone, bool(area)) == bool(area)) return;
    area ? area->ShowZoneName() : host::Log::Info("Out Fishing Zone");
}

Ref<NPC> PlayerInteractive::FindShopkeeperInView() const {
    std::array<Collider*, kMostColliders> buffer;
    for (const Collider* collider :
         Physics::OverlapSphere(GetTransform().Position(), radiusCheckNPCs, buffer, targetMask)) {
        // The player's own collider can lie in the sphere and the mask, so it is passed over.
        if (&collider->GetObject() == &GetObject()) continue;
        const Ref<NPC> shopkeeper = collider->GetComponent<NPC>();
        // The first match in the query's order is taken, which need not be the nearest.
        if (shopkeeper && IsInView(collider->GetTransform().Position())) return shopkeeper;
    }
    return nullptr;
}

bool PlayerInteractive::IsInView(host::Vec3 point) const {
    const host::Vec3 eye = GetTransform().Position();
    // The angle is measured to one side of the forward direction, hence the half: with an angle of
    // 90, a point 40 degrees off is in view and one 50 degrees off is not. The ray ends at the
    // point, so obstacles behind it do not count.
    return host::Angle(GetTransform().Forward(), point - eye) < angle / 2 &&
           !Physics::Raycast(eye, point - eye, glm::distance(eye, point), obstructionMask);
}

Ref<FishingArea> PlayerInteractive::FindFishingArea() const {
    std::array<Collider*, kMostColliders> buffer;
    for (const Collider* water :
         Physics::OverlapSphere(GetTransform().Position(), radiusCheckFishingZone, buffer, waterLayerMask)) {
        if (water->GetObject().Tag() != "Water") continue;
        const Ref<FishingArea> area = water->GetComponent<FishingArea>();
        // Water without a fishing zone is skipped and the search goes on, as another collider in
        // reach may have one.
        if (area && area->fishingZone) return area;
    }
    return nullptr;
}

}  // namespace Game
