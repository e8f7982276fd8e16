/*
 * Puts a fish's model in a body's hands and takes it away again, and passes island changes on to
 * the player and the save. The held fish is kept in _fish, one at a time: each new one first
 * destroys the old.
 */
#include "game/player/Character.h"

#include "game/data/DataPlayer.h"
#include "game/data/FishData.h"
#include "game/fishing/Fish.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterControl.h"
#include "game/player/Player.h"
#include "game/world/Island.h"
#include "host/physics/CharacterMotor.h"

namespace Game {

void Character::Describe(host::Fields& field) {
    field("isPlayer", isPlayer);
    field("controller", controller);
    field("motor", motor);
    field("animator", animator);
    field("rid", rid);
    field("posSmallFish", _posSmallFish);
    field("posBigFish", _posBigFish);
}

void Character::HoldingFish(const FishData& data) {
    DisableFish();
    if (!data.model) return;

    _fish = data.model->Instantiate(GetTransform());
    Fish::KeepOffTheLens(*_fish);
    host::Transform& fish = _fish->GetTransform();
    // Clears the first child's offset within the model, so that it sits at the point of the hand
    // set below.
    if (fish.ChildCount() > 0) fish.Child(0).SetLocalPosition({});
    if (const auto body = _fish->GetComponent<host::RigidBody>()) {
        body->SetKinematic(true);  // It lasts until the end of the frame, and must not fall meanwhile.
        body->DestroyComponent();
    }
    if (const auto collider = _fish->GetComponent<host::Collider>()) collider->SetTrigger(true);
    // Placed at the hand once, but parented to the body: the fish follows the body, not later
    // moves of the hand.
    fish.SetPosition(HandFor(data.size).Position());
}

void Character::DisableFish() {
    // The exchange empties _fish along with the destroy, so a second call does nothing.
    if (_fish) std::exchange(_fish, nullptr)->Destroy();
}

host::Transform& Character::HandFor(FishSize size) const {
    return size == FishSize::Big ? *_posBigFish : *_posSmallFish;
}

void Character::SetCurrentIsland(host::Ref<Island> island) {
    if (!isPlayer) return;
    if (!player) player = host::Scene::Find<Player>();
    player->currentIsland = island;
    if (island) DataPlayer::SetCurrentIsland(island->islandName);
}

}  // namespace Game
