#pragma once

#include "kivro/core/MonoCached.h"

namespace Game {

// A rectangle on the ground, below a WaypointMap, where anglers may arrive or fish.
class AIWaypoint : public Kivro::MonoCached {
public:
    void Describe(host::Fields& field) override;

    host::Vec3 GetRandomPosition() const;
    bool IsReached(host::Vec3 position) const;
    void SetSize(float x, float z);

    const std::vector<host::Ref<AIWaypoint>>& next() const { return _next; }
    void SetNext(std::vector<host::Ref<AIWaypoint>> next) { _next = std::move(next); }

    bool isStartPos = false;
    bool isFishingPos = false;

private:
    std::vector<host::Ref<AIWaypoint>> _next;
    float _x = 1;
    float _z = 1;
};

}  // namespace Game
