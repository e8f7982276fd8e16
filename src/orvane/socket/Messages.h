/*
 * Defines the records exchanged with the log server as plain structs with defaults, each tied to
 * its socket event by kEventIO. A request and its reply share one event name, so the direction is
 * told by the CS or SC type and not by the name. ServerLogger fills the CS records and takes in
 * the SC ones. Several CS records are built by position, which makes the order of their members
 * matter.
 */
#pragma once

// The message records of the socket logger, each under the event name it travels by. CS records go to the server, SC
// records come from it, and all are JSON objects of their fields.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/socket/EventIO.h"
#include "orvane/socket/UserInfo.h"

namespace com::orvane::sdk::message {

using Orvane::EventIO;

// Opens the session after each connect. ServerLogger fills in everything but advertId at once, and
// sends the record when the device id has arrived.
struct CSInitSession {
    static constexpr EventIO kEventIO{"init_session"};
    void Describe(host::Fields& field);

    std::string accessToken;
    int platform = 0;
    int version = 0;
    std::string timeZone;
    std::string advertId;
    int remoteConfigId = 0;
    int launchCount = 0;
    std::string packageName;
    int appId = 0;
    std::vector<std::string> properties;
};

// Reports the play so far; sessionId is the id that the last SCGameSession gave.
struct CSGameSession {
    static constexpr EventIO kEventIO{"game_session"};
    void Describe(host::Fields& field);

    double sessionTime = 0;
    int launchCount = 0;
    std::string sessionId;
    std::vector<int> actions;
};

// No SC record shares this event name, so there is no reply type for it.
struct CSUpdateProperty {
    static constexpr EventIO kEventIO{"update_property"};
    void Describe(host::Fields& field);

    std::map<std::string, std::string> keyValues;
    std::vector<std::string> properties;
};

struct CSLeaderBoard {
    static constexpr EventIO kEventIO{"leader_board"};
    void Describe(host::Fields& field);

    // GetLeaderBoard fills these by position: (7, 1, 10) means board 7, from 1, to 10. Swapping
    // two of the ints here would still compile and send the wrong values.
    int leaderBoardId = 0;
    int from = 0;
    int to = 0;
    std::vector<std::string> properties;
};

struct CSMyRank {
    static constexpr EventIO kEventIO{"my_rank"};
    void Describe(host::Fields& field);

    // Filled by position in GetMyRank, with above before below; SCRankNotify declares the two the
    // other way round.
    int leaderBoardId = 0;
    int above = 0;
    int below = 0;
    std::vector<std::string> properties;
};

struct CSFetchRank {
    static constexpr EventIO kEventIO{"fetch_rank"};
    void Describe(host::Fields& field);

    int leaderBoardId = 0;
    std::string userId;
};

struct CSRangeBoard {
    static constexpr EventIO kEventIO{"range_board"};
    void Describe(host::Fields& field);

    // GetRangeBoard lists all eight values in this order, so a new member belongs at the end, or
    // the call must change as well.
    int leaderBoardId = 0;
    double startScore = 0;
    bool startScoreInclusive = false;
    double endScore = 0;
    bool endScoreInclusive = false;
    int offset = 0;
    int count = 0;
    std::vector<std::string> properties;
};

struct CSUserInfo {
    static constexpr EventIO kEventIO{"user_info"};
    void Describe(host::Fields& field);

    std::string userId;
    std::vector<std::string> properties;
};

// Its token and player are stored in RemotePref, and the token is sent again in the next
// CSInitSession.
struct SCInitSession {
    static constexpr EventIO kEventIO{"init_session"};
    // The player's key to the server, which no log shows.
    static constexpr std::string_view kSecret = "accessToken";
    void Describe(host::Fields& field);

    std::string accessToken;
    UserInfo userInfo;
};

struct SCGameSession {
    static constexpr EventIO kEventIO{"game_session"};
    void Describe(host::Fields& field);

    std::string id;
};

// What every reply that lists players of a leader board holds.
struct RankList {
    void Describe(host::Fields& field);

    std::vector<UserInfo> userInfos;
    int leaderBoardId = 0;
};

// Adds only the event name to the list; the same fields under another name make SCMyRank.
struct SCLeaderBoard : RankList {
    static constexpr EventIO kEventIO{"leader_board"};
};

struct SCMyRank : RankList {
    static constexpr EventIO kEventIO{"my_rank"};
};

struct SCRangeBoard : RankList {
    static constexpr EventIO kEventIO{"range_board"};
    // Hides RankList's version rather than overriding it, so a call through a RankList reference
    // would leave out offset and count.
    void Describe(host::Fields& field);

    int offset = 0;
    int count = 0;
};

// No CS record has this event name: it isn't the answer to a request of the same name. Ranks are
// 64-bit here, unlike the int positions in the requests.
struct SCRankNotify {
    static constexpr EventIO kEventIO{"rank_notify"};
    void Describe(host::Fields& field);

    int64_t rankBelowFrom = 0;
    int64_t rankBelowTo = 0;
    UserInfo below;
    UserInfo above;
    int64_t rankAboveFrom = 0;
    int64_t rankAboveTo = 0;
    int leaderBoardId = 0;
};

// Like SCRankNotify, it has no request of the same name.
struct SCUpdateRank {
    static constexpr EventIO kEventIO{"update_rank"};
    void Describe(host::Fields& field);

    std::string id;
    int64_t rank = 0;
    int64_t total = 0;
    int leaderBoardId = 0;
};

struct SCUserInfo {
    static constexpr EventIO kEventIO{"user_info"};
    void Describe(host::Fields& field);

    UserInfo userInfo;
    std::string userId;
};

}  // namespace com::orvane::sdk::message
