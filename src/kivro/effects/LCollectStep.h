#pragma once

#include "host/core/Object.h"

namespace Kivro {

class LCollectItem;

// One authored step that each copy of a collect effect plays.
class LCollectStep : public host::Object {
public:
    // Adds the step to the copy's sequence.
    virtual void Apply(LCollectItem& item) const = 0;
};

}  // namespace Kivro
