#pragma once

#include "kivro/view/ViewTransitionEntity.h"
#include "kivro/view/ViewTransitionRange.h"

namespace Kivro {

// The base of the transitions that move, turn or scale a part of a screen.
class ViewTransitionTransform : public ViewTransition {
public:
    void Describe(host::Fields& field) override { _range.Describe(field, "valueStart", "valueEnd"); }

protected:
    ViewTransitionRange<host::Vec3> _range;
};

}  // namespace Kivro
