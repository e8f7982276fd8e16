#pragma once

#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class RigidBody;
}

namespace Game {

class FishingArea;
class FishingLine;

// The bobber. It flies by physics, tells whether it has come down in water, and acts out the fish beneath it.
class FishingRodTarget : public host::Component {
public:
    // How a hooked fish drags the bobber about.
    struct Struggle {
        float dipDepth;
        host::Vec2 dartSeconds;  // The least and the most.
    };

    void Describe(host::Fields& field) override;

    // Lets it go at this place, ready for its first contact. The thrower adds the impulse.
    void Throw(host::Vec3 localPos);
    // A shadow comes and nibbles until a bite that is this many seconds away.
    void Patrolling(float timePrepare, const FishData& data);
    // The player's fish struggles until StopMovement.
    void StartMovementFloat();
    // A few dips and one dart, round the place where it came down.
    host::Routine StruggleOnce(Struggle struggle);
    // Holds it still and hides it.
    void StopMovement();
    // Where it came to rest on the water, whatever a fish is doing to it.
    host::Vec3 FloatPosition() const { return _floatPosition; }
    void Failure() { _model->SetActive(false); }
    void EnableModel() { _model->SetActive(true); }

    void OnTriggerEnter(host::Collider& other) override;

    // Once a throw: whether it is in water, and in which area, if any. The player's also posts Event_Fishing_Start.
    host::Event<bool, host::Ref<FishingArea>> firstContact;

    host::Ref<host::RigidBody> rb;
    bool isPlayer = false;
    // Whether this throw's first contact is over.
    bool canfishing = true;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void SettleOnWater(host::Ref<FishingArea> area);
    void SettleOnLand();
    void Report(bool isInWater, host::Ref<FishingArea> area);

    host::Routine Approach(float seconds, FishRarity rarity);
    host::Routine Nibble();
    host::Routine FightTheHook();
    host::Tween MoveToDepth(float depth);
    host::Tween MoveShadow(std::string_view state, host::Vec3 place, float seconds, host::Ease ease);
    void StopActing();

    host::Ref<host::SceneObject> _model;
    host::Ref<host::SceneObject> _spray;
    // Carries the shadow and the ripples, and stays on the water while the bobber dips.
    host::Ref<host::Transform> _surface;
    host::Ref<host::Transform> _shadow;
    host::Ref<host::SceneObject> _wave;
    host::Ref<FishingLine> _fishingLine;

    host::Vec3 _sStartPos;
    float _surfaceOffset = 0;
    host::Vec3 _floatPosition;

    host::Tween _move;
    host::Tween _turn;
    host::Tween _shadowMove;
};

}  // namespace Game
