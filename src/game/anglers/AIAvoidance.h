#pragma once

#include <optional>

#include "host/physics/Physics.h"
#include "host/scene/Transform.h"

namespace Game {

class Character;

// The feelers of a motor-driven angler. Only the ray is real: the four questions have fixed answers.
class AIAvoidance : public host::Component {
public:
    // Both points are in the space of `relativeTransform`.
    static std::optional<host::Hit> GetRaycastHit(host::Vec3 start, host::Vec3 end,
                                                  const host::Transform& relativeTransform, host::LayerMask layerMask) {
        const host::Vec3 from = relativeTransform.TransformPoint(start);
        const host::Vec3 way = relativeTransform.TransformPoint(end) - from;
        return host::Physics::Raycast(from, host::Normalized(way), glm::length(way), layerMask);
    }

    bool IsObstacleAhead() const { return true; }
    bool IsFallAhead() const { return false; }
    bool IsCharacterAhead() const { return false; }
    host::Ref<Character> GetCharacterAhead() const { return nullptr; }
};

}  // namespace Game
