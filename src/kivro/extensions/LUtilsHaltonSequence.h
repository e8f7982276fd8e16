#pragma once

#include <cstdint>

#include "host/core/Math.h"

namespace Kivro {

// Points that spread evenly over the unit cube: the Halton sequence in the bases 2, 3 and 5.
class LUtilsHaltonSequence {
public:
    // Moves the chosen axes on to the next point, and answers its index.
    static int64_t Increment(bool useX, bool useY, bool useZ);
    static void Reset();

    static inline host::Vec3 currentPosition;

private:
    static inline int64_t s_index = 0;
};

}  // namespace Kivro
