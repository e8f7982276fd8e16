#pragma once

#include "host/scene/Transform.h"

namespace host {

// A world placement that advances in physics steps, and remembers the step before so that frames can lie between.
struct SteppedPose {
    void BeginStep() {
        lastPosition = position;
        lastRotation = rotation;
    }

    // These jump, leaving nothing to blend.
    void PlaceAt(Vec3 newPosition) { position = lastPosition = newPosition; }
    void TurnTo(Quat newRotation) { rotation = lastRotation = newRotation; }
    void CopyFrom(const Transform& transform) {
        PlaceAt(transform.Position());
        TurnTo(transform.Rotation());
    }

    // 0 is the step before and 1 the latest.
    void Show(Transform& transform, float blend) const {
        transform.SetPose(position + (lastPosition - position) * (1 - blend),
                          rotation == lastRotation ? rotation : Slerp(lastRotation, rotation, blend));
    }

    Vec3 position;
    Quat rotation;
    Vec3 lastPosition;
    Quat lastRotation;
};

}  // namespace host
