#pragma once

#include <optional>
#include <string_view>

#include "host/core/Math.h"

namespace host {

// A set of the named areas that navigation surfaces are divided into.
struct AreaMask {
    static constexpr AreaMask All() { return {UINT16_MAX}; }

    bool operator==(const AreaMask&) const = default;

    uint16_t bits = 0;
};

// Questions about the navigation mesh, and the navigation part of a frame.
class Navigation {
public:
    // The area of all ground that has no other.
    static constexpr char kWalkable[] = "Walkable";

    // Holds no ground at all if no surface has an area of this name.
    static AreaMask Area(std::string_view name);
    // The nearest point of the mesh in one of the areas, if there is one within the radius.
    static std::optional<Vec3> SamplePosition(Vec3 position, float radius, AreaMask areas = AreaMask::All());

    // For the frame loop.
    static void MoveAgents();
};

}  // namespace host
