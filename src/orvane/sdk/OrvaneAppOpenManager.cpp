/*
 * Turns two signals, an app-open ad having loaded and the game resuming, into calls of
 * OrvaneAdsSdk::ShowAppOpen.
 */
#include "orvane/sdk/OrvaneAppOpenManager.h"

#include "orvane/sdk/OrvaneAdsSdk.h"
#include "orvane/sdk/RemoteConfig.h"

namespace Orvane {

void OrvaneAppOpenManager::CheckShowAppOpenFirst() {
    host::Log::Info("CheckShowAppOpenFirst");
    // The exchange comes first, so the first call spends the flag even when the configuration
    // refuses.
    if (std::exchange(needShowAppOpenFirst, false) && RemoteConfig::CONFIG().IsShowAppOpenFirst()) {
        OrvaneAdsSdk::ShowAppOpen();
    }
}

void OrvaneAppOpenManager::OnCreate() {
    INSTANCE = this;
    GetObject().KeepAcrossLoads();
}

void OrvaneAppOpenManager::OnPause(bool paused) {
    if (!paused) OrvaneAdsSdk::ShowAppOpen();
}

}  // namespace Orvane
