#pragma once

#include "host/scene/Transform.h"

namespace Game {

// A segment that can be climbed, along its object's up axis.
class Ladder : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Vec3 BottomAnchorPoint() const { return GetTransform().TransformPoint(LadderSegmentBottom); }
    host::Vec3 TopAnchorPoint() const { return BottomAnchorPoint() + GetTransform().Up() * LadderSegmentLength; }
    // `onSegmentState` becomes how far `from` lies above the top or, as a negative, below the bottom; else 0.
    host::Vec3 ClosestPointOnLadderSegment(host::Vec3 from, float& onSegmentState) const;

    host::Vec3 LadderSegmentBottom;
    float LadderSegmentLength = 0;
    host::Ref<host::Transform> BottomReleasePoint;
    host::Ref<host::Transform> TopReleasePoint;
};

}  // namespace Game
