/*
 * Compares what lies in the cone in each late frame with what is already on offer, and posts only
 * the differences: an add for a new object, a removal for one that is no longer found. The offers
 * are the memory between frames, while the list of found objects is rebuilt every time. Choosing
 * an option withdraws all offers and stops the search until the object's interaction calls back.
 */
#include "game/dialog/PlayerMissionInteract.h"

#include <array>

#include "game/data/Events.h"
#include "game/world/InteractObject.h"
#include "host/physics/Physics.h"

namespace Game {
namespace {

using host::Ref;
using Kivro::StaticBus;

// Room for colliders of any kind, since those without an InteractObject are filtered out only
// afterwards.
constexpr size_t kMostColliders = 64;
// Keeps rounding from shutting out what lies exactly on the cone's edge.
constexpr float kAngleTolerance = 0.001f;

}  // namespace

void PlayerMissionInteract::Describe(host::Fields& field) {
    field("radiusCheckBoat", _radiusCheckBoat);
    field("angleCheckInteract", _angleCheckInteract);
}

void PlayerMissionInteract::DisableInteract() {
    SetEnabled(false);
    // The exchange empties the list before the first post, so a listener that calls back into this
    // component finds nothing left to withdraw.
    for (const Offer& offer : std::exchange(_objectInteractListTemp, {})) RequestRemoval(offer);
}

void PlayerMissionInteract::EnableInteract() {
    DisableInteract();  // Or an option that is on show now would be forgotten, and stay for good.
    SetEnabled(true);
}

void PlayerMissionInteract::OnLateFrame() {
    FindObjects();
    for (const Ref<InteractObject>& object : _objectInteractList) {
        if (std::ranges::count(_objectInteractListTemp, object, &Offer::object) == 0) RequestOption(*object);
    }
    for (const Offer& offer : _objectInteractListTemp) {
        if (!IsFound(offer)) RequestRemoval(offer);
    }
    // Erased in a pass of its own, because erasing inside the loop above would invalidate its
    // iterators.
    std::erase_if(_objectInteractListTemp, [this](const Offer& offer) { return !IsFound(offer); });
}

void PlayerMissionInteract::FindObjects() {
    _objectInteractList.clear();
    std::array<host::Collider*, kMostColliders> buffer;
    for (const host::Collider* collider :
         host::Physics::OverlapSphere(GetTransform().Position(), _radiusCheckBoat, buffer)) {
        const Ref<InteractObject> object = collider->GetComponent<InteractObject>();
        // An object has no id until its first frame.
        if (!object || object->IdOption() == 0 || !IsAhead(*object)) continue;
        // An object with several colliders turns up once for each, but is to be offered once.
        if (std::ranges::count(_objectInteractList, object) == 0) _objectInteractList.push_back(object);
    }
}

bool PlayerMissionInteract::IsAhead(const InteractObject& object) const {
    const host::Vec3 towards = object.GetTransform().Position() - GetTransform().Position();
    // With the default of 50, something 50 degrees off to the left or right still counts and
    // something at 51 does not.
    return host::Angle(GetTransform().Forward(), towards) <= _angleCheckInteract + kAngleTolerance;
}

bool PlayerMissionInteract::IsFound(const Offer& offer) const {
    return std::ranges::count(_objectInteractList, offer.object) > 0;
}

void PlayerMissionInteract::RequestOption(InteractObject& object) {
    const Offer offer{object, object.IdOption(), object.GetTitleInteract()};
    _objectInteractListTemp.push_back(offer);
    // Both references are tested at the click, as the button may outlast the probe or the object.
    const auto choose = [probe = Ref<PlayerMissionInteract>(this), chosen = offer.object] {
        if (probe && chosen) probe->Interact(*chosen);
    };
    StaticBus<Conversation_Event_AddOptionInteract>::Post({object.GetSpriteInteract(), offer.id, offer.title, choose});
    isInteracted = true;
}

void PlayerMissionInteract::RequestRemoval(const Offer& offer) {
    StaticBus<Conversation_Event_RemoveOptionInteract>::Post({offer.id, offer.title});
    isInteracted = false;
}

void PlayerMissionInteract::Interact(InteractObject& object) {
    // Comes first, so that an interaction that calls back at once is not followed by a disable
    // that would undo its EnableInteract.
    DisableInteract();
    object.InteractFunction([probe = Ref<PlayerMissionInteract>(this)] {
        if (probe) probe->EnableInteract();
    });
}

}  // namespace Game
