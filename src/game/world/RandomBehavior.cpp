/*
 * Asks for a random integer between 0 and the range at each state entry and stores it in the
 * animator.
 */
#include "game/world/RandomBehavior.h"

#include "host/anim/Animator.h"
#include "host/core/Random.h"

namespace Game {

void RandomBehavior::Describe(host::Fields& field) {
    field("range", range);
}

void RandomBehavior::OnStateEnter(host::Animator& animator) const {
    animator.SetInteger("Random", host::Random().Integer(0, range));
}

}  // namespace Game
