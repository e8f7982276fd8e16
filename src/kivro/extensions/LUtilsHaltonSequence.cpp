/*
 * Steps through the Halton sequence using one index and position shared by all callers, so
 * separate users advance each other's points.
 */
#include "kivro/extensions/LUtilsHaltonSequence.h"

namespace Kivro {

namespace {

// The index with its digits mirrored about the point.
float RadicalInverse(int64_t index, int base) {
    double inverse = 0;
    // Index 6 in base 2 is 110, which gives 0 + 1/4 + 1/8 = 0.375.
    for (double weight = 1.0 / base; index > 0; index /= base, weight /= base) {
        inverse += static_cast<double>(index % base) * weight;
    }
    return static_cast<float>(inverse);
}

}  // namespace

int64_t LUtilsHaltonSequence::Increment(bool useX, bool useY, bool useZ) {
    ++s_index;
    // An axis left out keeps its old value, though the index still moves on.
    if (useX) currentPosition.x = RadicalInverse(s_index, 2);
    if (useY) currentPosition.y = RadicalInverse(s_index, 3);
    if (useZ) currentPosition.z = RadicalInverse(s_index, 5);
    return s_index;
}

void LUtilsHaltonSequence::Reset() {
    currentPosition = {};
    s_index = 0;
}

}  // namespace Kivro
