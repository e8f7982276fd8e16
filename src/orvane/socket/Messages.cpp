/*
 * Names the JSON keys of each socket message. One Describe serves for both writing and reading a
 * record, so a key here is the contract with the server: renaming a member is harmless, renaming
 * its string is not. The methods aren't virtual, so a derived record that adds fields has to call
 * its base's.
 */
#include "orvane/socket/Messages.h"

#include "host/content/Fields.h"

namespace com::orvane::sdk::message {

void CSInitSession::Describe(host::Fields& field) {
    field("accessToken", accessToken);
    field("platform", platform);
    field("version", version);
    field("timeZone", timeZone);
    field("advertId", advertId);
    field("remoteConfigId", remoteConfigId);
    field("launchCount", launchCount);
    field("packageName", packageName);
    field("appId", appId);
    field("properties", properties);
}

void CSGameSession::Describe(host::Fields& field) {
    field("sessionTime", sessionTime);
    field("launchCount", launchCount);
    field("sessionId", sessionId);
    field("actions", actions);
}

// keyValues becomes a nested object of texts, and properties a list beside it.
void CSUpdateProperty::Describe(host::Fields& field) {
    field("keyValues", keyValues);
    field("properties", properties);
}

void CSLeaderBoard::Describe(host::Fields& field) {
    field("leaderBoardId", leaderBoardId);
    field("from", from);
    field("to", to);
    field("properties", properties);
}

void CSMyRank::Describe(host::Fields& field) {
    field("leaderBoardId", leaderBoardId);
    field("above", above);
    field("below", below);
    field("properties", properties);
}

void CSFetchRank::Describe(host::Fields& field) {
    field("leaderBoardId", leaderBoardId);
    field("userId", userId);
}

// Each end of the score range travels with its own flag for whether the end itself counts.
void CSRangeBoard::Describe(host::Fields& field) {
    field("leaderBoardId", leaderBoardId);
    field("startScore", startScore);
    field("startScoreInclusive", startScoreInclusive);
    field("endScore", endScore);
    field("endScoreInclusive", endScoreInclusive);
    field("offset", offset);
    field("count", count);
    field("properties", properties);
}

void CSUserInfo::Describe(host::Fields& field) {
    field("userId", userId);
    field("properties", properties);
}

// ServerLogger::OnInitSession and kSecret name the key "accessToken" again to keep it out of the
// log, so the three must change together.
void SCInitSession::Describe(host::Fields& field) {
    field("accessToken", accessToken);
    field("userInfo", userInfo);
}

// The reply calls it "id", but the next CSGameSession sends the same value back as "sessionId".
void SCGameSession::Describe(host::Fields& field) {
    field("id", id);
}

// SCLeaderBoard and SCMyRank have no Describe of their own and are read through this one.
void RankList::Describe(host::Fields& field) {
    field("userInfos", userInfos);
    field("leaderBoardId", leaderBoardId);
}

void SCRangeBoard::Describe(host::Fields& field) {
    // Without this call the reply would keep its offset and count but lose the players and the
    // board's id.
    RankList::Describe(field);
    field("offset", offset);
    field("count", count);
}

void SCRankNotify::Describe(host::Fields& field) {
    field("rankBelowFrom", rankBelowFrom);
    field("rankBelowTo", rankBelowTo);
    field("below", below);
    field("above", above);
    field("rankAboveFrom", rankAboveFrom);
    field("rankAboveTo", rankAboveTo);
    field("leaderBoardId", leaderBoardId);
}

void SCUpdateRank::Describe(host::Fields& field) {
    field("id", id);
    field("rank", rank);
    field("total", total);
    field("leaderBoardId", leaderBoardId);
}

void SCUserInfo::Describe(host::Fields& field) {
    field("userInfo", userInfo);
    field("userId", userId);
}

}  // namespace com::orvane::sdk::message
