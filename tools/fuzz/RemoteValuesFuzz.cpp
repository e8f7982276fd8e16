// Feeds the kept remote values to the remote configuration, which decodes the JSON held in some of them too.
#include "FuzzHost.h"
#include "orvane/sdk/AnalyticsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost::Start();
    FuzzHost::Put("remote-values.json", FuzzHost::Bytes(data, size));
    Orvane::AnalyticsManager::LoadRemoteConfig();
    return 0;
}
