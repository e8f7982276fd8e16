/*
 * Creates a local provider for each service and puts it where Service::Get looks for that
 * interface.
 */
#include "host/services/LocalServices.h"

#include "host/services/LocalAdMediation.h"
#include "host/services/LocalAnalytics.h"
#include "host/services/LocalAttribution.h"
#include "host/services/LocalDirectAds.h"
#include "host/services/LocalRemoteValues.h"
#include "host/services/Service.h"

namespace host {

// Must run before other providers are put in place, as it replaces and destroys those already
// there.
void ProvideLocalServices() {
    Service<AdMediation>::Provide<LocalAdMediation>();
    Service<DirectAds>::Provide<LocalDirectAds>();
    Service<Analytics>::Provide<LocalAnalytics>();
    Service<Attribution>::Provide<LocalAttribution>();
    Service<RemoteValues>::Provide<LocalRemoteValues>();
}

}  // namespace host
