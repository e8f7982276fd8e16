#pragma once

#include "kivro/effects/LCollectStepAction.h"

namespace Kivro {

// A collect step that moves the copy, in a straight line unless a subclass knows better.
class LCollectStepActionMove : public LCollectStepAction {
public:
    enum class Journey {
        // Out to the copy's own spawn position, in local space.
        Spawn,
        // Into the destination, in world space.
        Return,
    };

    void Describe(host::Fields& field) override;

protected:
    host::Tween GetTween(LCollectItem& item) const override;
    // In the journey's space.
    host::Vec3 StartOf(const LCollectItem& item) const;
    host::Vec3 EndOf(const LCollectItem& item) const;

    Journey _journey = Journey::Spawn;

private:
    bool _startAtCenter = false;
    host::Vec3 _startOffset;
};

}  // namespace Kivro
