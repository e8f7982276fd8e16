#pragma once

#include "host/tween/Tween.h"

namespace Kivro {

class View;

// An addition to the transition of a whole screen.
class ViewExtra : public host::Object {
public:
    // Joins its tween to the screen's sequence.
    void Apply(View& view);

protected:
    virtual host::Tween GetTween(View& view, float duration) = 0;
};

}  // namespace Kivro
