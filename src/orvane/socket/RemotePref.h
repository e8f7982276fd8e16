#pragma once

#include <string>
#include <string_view>

#include "orvane/socket/BasePref.h"
#include "orvane/socket/UserInfo.h"

namespace Orvane {

// What the socket logger keeps between runs: the server's access token, the count of launches and the player.
class RemotePref : public BasePref<RemotePref> {
public:
    static constexpr std::string_view kPref = "remote_pref";

    void Describe(host::Fields& field);

    std::string AccessToken;
    int LaunchCount = 0;
    com::orvane::sdk::message::UserInfo UserInfo;
    int RemoteConfigId = 0;
};

}  // namespace Orvane
