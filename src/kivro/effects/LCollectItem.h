#pragma once

#include "host/tween/Sequence.h"
#include "host/ui/RectTransform.h"
#include "kivro/effects/LCollectDestination.h"

namespace Kivro {

// One copy of a collect effect. It plays the effect's steps, reports to the destination and goes.
class LCollectItem : public MonoCached {
public:
    void Construct(const LCollectConfig& config, host::Ref<LCollectDestination> destination);

    // For the steps.
    const host::Sequence& sequence() const { return _sequence; }
    const LCollectDestination& destination() const { return *_destination; }
    host::RectTransform& rectTransform() const { return host::RectTransform::Of(*this); }

private:
    void Arrive();

    host::Sequence _sequence;
    host::Ref<LCollectDestination> _destination;
};

}  // namespace Kivro
