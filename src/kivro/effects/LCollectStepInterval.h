/*
 * Appends a gap to the end of the copy's sequence, so that steps appended later start after it.
 */
#pragma once

#include "kivro/effects/LCollectItem.h"

namespace Kivro {

// A collect step that waits.
class LCollectStepInterval : public LCollectStep {
public:
    void Describe(host::Fields& field) override { field("duration", _duration); }
    void Apply(LCollectItem& item) const override { item.sequence().AppendInterval(_duration); }

private:
    float _duration = 0;
};

}  // namespace Kivro
