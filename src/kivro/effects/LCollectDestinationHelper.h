#pragma once

#include "kivro/effects/LCollectDestination.h"

namespace Kivro {

// Knows the enabled destinations of every collect effect.
class LCollectDestinationHelper {
public:
    static void Push(LCollectDestination& destination);
    // Removes this very destination, whichever was enabled last.
    static void Pop(LCollectDestination& destination);
    // The one that was enabled last, if any.
    static host::Ref<LCollectDestination> Get(const LCollectConfig& config);
};

}  // namespace Kivro
