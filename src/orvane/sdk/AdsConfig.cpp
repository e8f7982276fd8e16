/*
 * Passes each pacing field to the visitor under the name of its member; a new field needs a line
 * here too, or the visitor does not see it.
 */
#include "orvane/sdk/AdsConfig.h"

#include "host/content/Fields.h"

namespace Orvane {

void AdsConfig::Describe(host::Fields& field) {
    field("timeStartToShowBanner", timeStartToShowBanner);
    field("timeStartToShowMREC", timeStartToShowMREC);
    field("timeStartToShowAppOpen", timeStartToShowAppOpen);
    field("showAppOpenFirst", showAppOpenFirst);
    field("timeBetweenShowBannerCollapsible", timeBetweenShowBannerCollapsible);
    field("listTimeBetweenShowInterstitial", listTimeBetweenShowInterstitial);
    field("listTimeStartToShowInterstitial", listTimeStartToShowInterstitial);
}

}  // namespace Orvane
