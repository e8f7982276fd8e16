#pragma once

#include "host/core/Routines.h"
#include "host/services/DirectAds.h"

namespace Orvane {

// The alternative manager, which keeps one native ad of the direct ad service loaded.
class AdsMediationUseNative : public host::Object {
public:
    // Settles the player's consent, and then starts loading.
    void Init();
    // Lets go of the ad that it holds.
    void LoadNative();

    bool IsNativeReady() const { return _nativeAd != nullptr; }
    void ShowNative(host::Vec2 size, host::AdPosition position);
    // Loads the next one too.
    void HideNative();

private:
    host::Routine StartService();
    // Answers false if the request or the form failed.
    host::Task<bool> GatherConsent();
    host::Routine LoadWithRetries();
    host::Task<bool> TryLoad();
    void ReportPaid(int64_t micros, const std::string& currency);

    std::unique_ptr<host::NativeAd> _nativeAd;
    host::RoutineHandle _loading;
    int _reloadAttempt = 0;
};

}  // namespace Orvane
