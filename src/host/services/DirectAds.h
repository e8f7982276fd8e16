#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/core/Math.h"
#include "host/core/Task.h"
#include "host/services/AdPosition.h"
#include "host/services/NativeAd.h"

namespace host {

// One ad network, used without mediation, and the player's consent to it. A task that fails raises an Error.
class DirectAds {
public:
    virtual ~DirectAds() = default;

    virtual std::string_view Name() const = 0;

    virtual Routine RequestConsentInformation() = 0;
    // Ends once the player has answered, or at once if nothing needs asking.
    virtual Routine ShowConsentFormIfRequired() = 0;
    virtual bool CanRequestAds() const = 0;
    // For the adapters through which the network reaches others.
    virtual void SetPrivacyFlag(std::string_view key, std::string_view value) = 0;

    virtual Routine Start() = 0;
    virtual Task<std::unique_ptr<NativeAd>> LoadNative(std::string unitId, NativeAdOptions options) = 0;
};

}  // namespace host
