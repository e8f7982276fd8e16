/*
 * Finds the point of a ladder nearest to a place by projecting the place onto the axis and
 * clamping it to the ends.
 */
#include "game/world/Ladder.h"

namespace Game {

void Ladder::Describe(host::Fields& field) {
    field("LadderSegmentBottom", LadderSegmentBottom);
    field("LadderSegmentLength", LadderSegmentLength);
    field("BottomReleasePoint", BottomReleasePoint);
    field("TopReleasePoint", TopReleasePoint);
}

host::Vec3 Ladder::ClosestPointOnLadderSegment(host::Vec3 from, float& onSegmentState) const {
    const host::Vec3 bottom = BottomAnchorPoint();
    const host::Vec3 segment = TopAnchorPoint() - bottom;
    const host::Vec3 direction = host::Normalized(segment);
    const float along = glm::dot(from - bottom, direction);
    const float nearest = std::clamp(along, 0.0f, glm::length(segment));
    // On a ladder 4 long, a place 5 along is clamped to 4 and leaves 1; one at -2 is clamped to 0
    // and leaves -2.
    onSegmentState = along - nearest;
    return bottom + direction * nearest;
}

}  // namespace Game
