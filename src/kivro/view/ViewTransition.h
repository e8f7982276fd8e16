#pragma once

#include "host/tween/Tween.h"

namespace Kivro {

class ViewTransitionEntity;

// One way in which a part of a screen comes in and, played backwards, goes out.
class ViewTransition : public host::Object {
public:
    // Empty if the entity lacks what this kind animates.
    virtual host::Tween GetTween(ViewTransitionEntity& entity, float duration) = 0;
};

}  // namespace Kivro
