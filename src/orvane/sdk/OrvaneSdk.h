#pragma once

#include <cstdint>

namespace Orvane {

// The front of the client SDK.
class OrvaneSdk {
public:
    // When the game was first started on this device, in seconds since 1970.
    static inline int64_t timeFirstOpen = 0;
    // Folded into the version code; negative for no A/B test.
    static inline int abTestId = -1;
};

}  // namespace Orvane
