#pragma once

#include "host/anim/StateBehaviour.h"

namespace Game {

// Draws the animator's "Random" parameter anew whenever its state is entered, so that transitions can pick a variant.
class RandomBehavior : public host::StateBehaviour {
public:
    void Describe(host::Fields& field) override;

    void OnStateEnter(host::Animator& animator) const override;

    int range = 2;
};

}  // namespace Game
