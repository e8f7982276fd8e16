/*
 * Names the JSON keys of the stored record; under a renamed key, values from earlier runs are no
 * longer found.
 */
#include "orvane/socket/RemotePref.h"

#include "host/content/Fields.h"

namespace Orvane {

void RemotePref::Describe(host::Fields& field) {
    field("AccessToken", AccessToken);
    field("LaunchCount", LaunchCount);
    field("UserInfo", UserInfo);
    field("RemoteConfigId", RemoteConfigId);
}

}  // namespace Orvane
