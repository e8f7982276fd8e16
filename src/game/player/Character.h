#pragma once

#include "host/scene/Component.h"

namespace host {
class CharacterMotor;
class RigidBody;
}  // namespace host

namespace Game {

class CharacterAnimator;
class CharacterControl;
class FishData;
class Island;
class Player;
enum class FishSize;

// The body of the player or of an angler: its parts, and the fish in its hands.
class Character : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Replaces the held fish with this species' model; with nothing, if it has none.
    void HoldingFish(const FishData& data);
    void DisableFish();
    // Where a fish of this size is held.
    host::Transform& HandFor(FishSize size) const;

    // Only the player's body takes notice. An island is also saved as the one to start on; leaving it changes no save.
    void SetCurrentIsland(host::Ref<Island> island);

    host::Ref<Player> player;
    bool isPlayer = false;
    host::Ref<CharacterControl> controller;
    host::Ref<host::CharacterMotor> motor;
    host::Ref<CharacterAnimator> animator;
    host::Ref<host::RigidBody> rid;

private:
    host::Ref<host::Transform> _posSmallFish;
    host::Ref<host::Transform> _posBigFish;
    host::Ref<host::SceneObject> _fish;
};

}  // namespace Game
