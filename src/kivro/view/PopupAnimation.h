#pragma once

#include "host/core/Math.h"
#include "host/tween/Sequence.h"

namespace Kivro {

class Popup;

// One part of the way in which a popup opens and, played backwards, closes.
class PopupAnimation : public host::Object {
public:
    void Describe(host::Fields& field) override;  // durationRange

    void Apply(Popup& popup, const host::Sequence& sequence);

protected:
    virtual host::Tween GetTween(Popup& popup, float duration) = 0;

private:
    // Where it starts and ends, as shares of the opening.
    host::Vec2 _durationRange{0, 1};
};

}  // namespace Kivro
