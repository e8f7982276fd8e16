#pragma once

#include "host/core/Math.h"

namespace host {

// Where something sits in a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The same as shares of the width and the height, from the bottom left.
constexpr Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace host
