#pragma once

#include "host/services/DirectAds.h"

namespace host {

// A direct ad network without a network. It asks for consent once, and keeps the answer and the privacy flags in the
// preferences.
class LocalDirectAds : public DirectAds {
public:
    std::string_view Name() const override { return "LocalDirect"; }

    Routine RequestConsentInformation() override;
    Routine ShowConsentFormIfRequired() override;
    bool CanRequestAds() const override;
    void SetPrivacyFlag(std::string_view key, std::string_view value) override;

    Routine Start() override;
    Task<std::unique_ptr<NativeAd>> LoadNative(std::string unitId, NativeAdOptions options) override;

    // To try out how the game copes.
    bool failsConsentRequest = false;
    int loadFailures = 0;
};

}  // namespace host
