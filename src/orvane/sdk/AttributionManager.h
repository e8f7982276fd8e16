#pragma once

namespace Orvane {

// Starts the attribution service.
class AttributionManager {
public:
    // Raises an Error if the settings hold no token for it.
    static void Init();
};

}  // namespace Orvane
