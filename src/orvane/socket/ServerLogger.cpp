/*
 * Keeps the player's session with the log server over a socket. Each connect or reconnect sends
 * init_session with the stored token and launch count, and the reply's token and player are saved
 * in RemotePref for the next time. Frame time and actions add up in the object and go out as
 * game_session when the app pauses or loses focus; the reply's id marks the reports that follow.
 * Events travel as maps of texts, and leader board requests as records, whose answers come in
 * through the Receive methods and are raised to listeners.
 */
#include "orvane/socket/ServerLogger.h"

#include "host/core/TimeZone.h"
#include "host/services/Attribution.h"
#include "host/services/Service.h"
#include "host/storage/Json.h"
#include "orvane/sdk/AppUtils.h"
#include "orvane/socket/Events.h"
#include "orvane/socket/RemotePref.h"

namespace Orvane {

using namespace com::orvane::sdk::message;

namespace {

// Pairs of texts, the last of two equal keys winning. An empty key stands for none, and its pair is skipped.
std::map<std::string, std::string> TextPairs(const KeyValues& keyValues) {
    std::map<std::string, std::string> pairs;
    // A last key without a value is left out, and an empty list gives an empty map.
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        std::string key = ToText(keyValues[i]);
        if (!key.empty()) pairs.insert_or_assign(std::move(key), ToText(keyValues[i + 1]));
    }
    return pairs;
}

}  // namespace

// Needs the instance that OnCreate sets; called before that, it only writes the log line. A
// version code that can't be read raises an Error.
void ServerLogger::Init() {
    host::Log::Info("Init ServerLogger");
    if (!s_instance) return;
    s_instance->appId = -1;
    const std::optional<int> versionCode = AppUtils::ReadVersionCode();
    if (!versionCode) throw host::Error("{}", AppUtils::kVersionFormatError);
    s_instance->appVersion = *versionCode;
}

void ServerLogger::Describe(host::Fields& field) {
    SocketConnection::Describe(field);
    field("appVersion", appVersion);
    field("appId", appId);
    field("userProperties", userProperties);
    field("OnLeaderBoard", OnLeaderBoard);
    field("OnMyRank", OnMyRank);
    field("OnRangeBoard", OnRangeBoard);
    field("OnRankNotify", OnRankNotify);
    field("OnUpdateRank", OnUpdateRank);
    field("OnUserInfo", OnUserInfo);
}

void ServerLogger::OnCreate() {
    SocketConnection::OnCreate();
    s_instance = this;
}

// Counts this launch once per object and saves it at once, so a first run stores 1. Later init and
// game session records read the new count.
void ServerLogger::OnFirstFrame() {
    SocketConnection::OnFirstFrame();
    RemotePref& pref = RemotePref::Instance();
    pref.LaunchCount += 1;
    pref.Save();
}

// Sums the frame deltas, so the session time is the time of the frames run and not the clock's.
void ServerLogger::OnFrame() {
    sessionTime += host::Time::Delta();
}

void ServerLogger::OnPause(bool paused) {
    if (paused) SendGameSession();
}

// Reports on losing focus, as OnPause does on pausing. If both happen, two records go out.
void ServerLogger::OnFocus(bool focused) {
    if (!focused) SendGameSession();
}

void ServerLogger::OnConnect() {
    SocketConnection::OnConnect();
    SendInitSession();
}

// A reconnect introduces the player again, with whatever token the last reply stored.
void ServerLogger::OnReconnect() {
    SocketConnection::OnReconnect();
    SendInitSession();
}

void ServerLogger::SendInitSession() {
    const RemotePref& pref = RemotePref::Instance();
    CSInitSession record;
    record.appId = appId;
    record.accessToken = pref.AccessToken;
    record.platform = kPlatform;
    record.properties = userProperties;
    record.version = appVersion;
    record.launchCount = pref.LaunchCount;
    record.remoteConfigId = pref.RemoteConfigId;
    record.timeZone = host::LocalTimeZoneName();
    record.packageName = kPackageName;
    // The device id comes later, so the rest of the record is fixed now and handed to a task that
    // finishes it.
    StartTask(*this, SendWithAdvertId(std::move(record)));
}

// The record is taken by value because the coroutine outlives its caller across the co_await; a
// reference to the caller's local would dangle.
host::Routine ServerLogger::SendWithAdvertId(CSInitSession record) {
    record.advertId = co_await host::Service<host::Attribution>::Get().DeviceId();
    Send(record);
}

void ServerLogger::OnInitSession(const SCInitSession& reply) {
    RemotePref& pref = RemotePref::Instance();
    pref.AccessToken = reply.accessToken;
    pref.UserInfo = reply.userInfo;
    pref.Save();
    // The token is the player's key to the server, so it stays out of the log.
    const host::Value written = host::ToValue(reply);
    host::Value shown = host::Value::Map();
    // Copies all entries but the token. The name must match the key in SCInitSession::Describe, or
    // the token would show up in the log.
    for (const host::Value& entry : written.Entries()) {
        if (entry.Key() != "accessToken") shown.Set(entry.Key(), entry);
    }
    host::Log::Info("OnInitSession: {}", host::WriteJson(shown));
}

void ServerLogger::AddGameSession(const std::vector<int>& actions) {
    sessionActions.insert(sessionActions.end(), actions.begin(), actions.end());
}

// The actions and the time aren't cleared by sending, so each record holds the totals so far:
// after actions 1 and 2 are reported, adding 3 makes the next record carry 1, 2 and 3.
void ServerLogger::SendGameSession() {
    com::orvane::sdk::message::CSGameSession record;
    record.sessionId = sessionId;
    record.actions = sessionActions;
    record.sessionTime = sessionTime;
    record.launchCount = RemotePref::Instance().LaunchCount;
    Send(record);
}

// Stores the new id, then logs the events that were kept back. std::exchange empties the list
// before the loop starts, so an event added to it meanwhile neither disturbs the loop nor is lost.
void ServerLogger::OnGameSession(const SCGameSession& reply) {
    host::Log::Info("ServerLogger: OnGameSession, sessionId={}", reply.id);
    sessionId = reply.id;
    // Each is sent once.
    for (const EventCache& cache : std::exchange(listEventLogOffline, {})) Log(cache.eventName, cache.parameters);
}

void ServerLogger::Log(std::string_view eventName, const KeyValues& parameters) {
    // Without a socket manager the event is dropped. So is one with no parameters or an odd number
    // of entries, where AnalyticsLogger would still send the bare name.
    if (!socketManager || parameters.empty() || parameters.size() % 2 != 0) return;
    std::map<std::string, std::string> record = TextPairs(parameters);
    // Set last, so the event's name replaces a parameter that is also called "event". Log("win",
    // {"level", 3}) sends "event" as "win" and "level" as the text of 3.
    record.insert_or_assign("event", std::string(eventName));
    Send(Events::LOG, record);
}

// Ad revenue is an ordinary log event with three leading pairs. It passes through Log and its
// checks, so an odd list of other parameters drops the whole report, and the revenue goes as text.
void ServerLogger::LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                                const KeyValues& otherParameters) {
    const KeyValues pairs{std::string("source"),   std::string(source),      std::string("revenue"), revenue,
                          std::string("currency"), std::string(currencyCode)};
    Log(kAdRevenueEvent, Join(pairs, otherParameters));
}

// Unlike Log, this doesn't check the list: an empty one still sends a record, and an odd one loses
// its last key.
void ServerLogger::UpdateProperty(const KeyValues& keyValues) {
    CSUpdateProperty record;
    record.keyValues = TextPairs(keyValues);
    Send(record);
}

void ServerLogger::UpdateProperty(std::vector<std::string> properties, const KeyValues& keyValues) {
    CSUpdateProperty record;
    record.keyValues = TextPairs(keyValues);
    record.properties = std::move(properties);
    Send(record);
}

void ServerLogger::GetLeaderBoard(int leaderBoardId, int from, int to, std::vector<std::string> properties) {
    // The values are matched to the record's members by position, here and in the requests below,
    // so they follow the order of declaration in Messages.h.
    Send(CSLeaderBoard{leaderBoardId, from, to, std::move(properties)});
}

void ServerLogger::GetMyRank(int leaderBoardId, int above, int below, std::vector<std::string> properties) {
    Send(CSMyRank{leaderBoardId, above, below, std::move(properties)});
}

void ServerLogger::FetchRank(int leaderBoardId, std::string userId) {
    Send(CSFetchRank{leaderBoardId, std::move(userId)});
}

void ServerLogger::GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive, double endScore,
                                 bool endScoreInclusive, int offset, int count, std::vector<std::string> properties) {
    Send(CSRangeBoard{leaderBoardId, startScore, startScoreInclusive, endScore, endScoreInclusive, offset, count,
                      std::move(properties)});
}

void ServerLogger::GetUserInfo(std::string userId, std::vector<std::string> properties) {
    Send(CSUserInfo{std::move(userId), std::move(properties)});
}

// Listeners run before the log line is written. They get a reference to the caller's reply, so one
// that needs it later should take a copy.
template <class Reply>
void ServerLogger::HandOn(host::Event<const Reply&>& event, std::string_view receiver, const Reply& reply) {
    event.Raise(reply);
    host::Log::Info("{}: {}", receiver, host::ToJson(reply));
}

void ServerLogger::ReceiveLeaderBoard(const SCLeaderBoard& reply) {
    HandOn(OnLeaderBoard, "ReceiveLeaderBoard", reply);
}

void ServerLogger::ReceiveMyRank(const SCMyRank& reply) {
    HandOn(OnMyRank, "ReceiveMyRank", reply);
}

void ServerLogger::ReceiveRankNotify(const SCRankNotify& reply) {
    HandOn(OnRankNotify, "ReceiveRankNotify", reply);
}

void ServerLogger::ReceiveUpdateRank(const SCUpdateRank& reply) {
    HandOn(OnUpdateRank, "ReceiveUpdateRank", reply);
}

void ServerLogger::ReceiveRangeBoard(const SCRangeBoard& reply) {
    HandOn(OnRangeBoard, "ReceiveRangeBoard", reply);
}

// Like the other Receive methods, it only picks the event and the name for the log; HandOn does
// the work.
void ServerLogger::ReceiveUserInfo(const SCUserInfo& reply) {
    HandOn(OnUserInfo, "ReceiveUserInfo", reply);
}

}  // namespace Orvane
