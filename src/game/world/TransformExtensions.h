#pragma once

#include "host/scene/Transform.h"

namespace Game::TransformExtensions {

// Calls the action on the target and then on everything below it, depth first.
template <class Action>
void RecursiveAction(host::Transform& target, const Action& action) {
    action(target);
    for (int i = 0; i < target.ChildCount(); ++i) RecursiveAction(target.Child(i), action);
}

}  // namespace Game::TransformExtensions
