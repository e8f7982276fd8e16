#pragma once

#include "host/anim/Animator.h"

namespace Game {

// Sets the walking speed of a body that needs nothing more.
class PlayerAnimator : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field("animator", _animator);
        field.Action("SetVelocity", this, &PlayerAnimator::SetVelocity);
    }

    host::Ref<host::Animator> animator() const { return _animator; }

    void SetVelocity(float velocity) {
        if (_animator) _animator->SetFloat("Velocity", velocity);
    }

private:
    host::Ref<host::Animator> _animator;
};

}  // namespace Game
