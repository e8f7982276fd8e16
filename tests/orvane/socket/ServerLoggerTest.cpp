/*
 * Drives ServerLogger against a Socket.IO server on the loopback, from the first session to lost
 * and ended connections. Place spawns the logger and waits for the session reply, which puts the
 * access token into RemotePref; after that, requests made on the logger become records on the
 * server, and replies come back through the logger's On events. Network traffic needs real time,
 * so the tests poll with Await, or let a fixed time pass before they check that nothing more
 * happened. OrvaneSdk's callbacks and registered receivers are tested on top of the same logger.
 */
#include <optional>

#include "host/storage/Preferences.h"
#include "orvane/sdk/AppUtils.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "orvane/socket/EncryptUtils.h"
#include "orvane/socket/RemotePref.h"
#include "orvane/socket/ServerLogger.h"
#include "support/HostTest.h"
#include "support/SocketIoServer.h"

using namespace host;
using namespace Orvane;
using namespace com::orvane::sdk::message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace {

// Replies come over the loopback in a few frames; a reconnection takes a few seconds.
constexpr double kReplySeconds = 10;
constexpr double kReconnectSeconds = 30;

class ServerLoggerTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        server.emplace();
        ASSERT_NE(server->Port(), 0);
    }

    void TearDown() override {
        server.reset();
        HostTest::TearDown();
    }

    // Places a logger, and waits until it has a session.
    ServerLogger& Place() {
        // fmt turns the doubled braces into single ones; only the address is filled in.
        SceneObject& object = Spawn(fmt::format(R"(
            name: Server
            components:
              ServerLogger: {{serverAddress: "{}", userProperties: [level], headers: {{game: tide}}}}
        )",
                                                server->Address()));
        ServerLogger& logger = *object.GetComponent<ServerLogger>();
        // The token tells of a new session only if none was stored beforehand, so call this once
        // in a test. An ASSERT cannot stand here, because the function returns a value.
        EXPECT_TRUE(Await([&] { return !RemotePref::Instance().AccessToken.empty(); }));
        return logger;
    }

    bool Await(const std::function<bool()>& condition, double mostSeconds = kReplySeconds) {
        return RunInRealTimeUntil(condition, mostSeconds);
    }

    // The data of the last record of the event, once the server has one.
    Value Received(std::string_view event) {
        const auto arrived = [&] { return !server->Records(event).empty(); };
        // On a timeout an empty Value goes back, since back() on an empty list is undefined. One
        // record is enough to end the wait: where several are due, wait for their number first.
        if (!Await(arrived)) return {};
        return server->Records(event).back().At("data");
    }

    std::optional<SocketIoServer> server;
};

TEST_F(ServerLoggerTest, OpensASessionAndKeepsTheToken) {
    ServerLogger& logger = Place();
    logger.Connect();

    const Value init = Received("init_session");
    // No token is stored yet, so the first session asks with an empty one.
    EXPECT_EQ(init.At("accessToken").AsText(), "");
    EXPECT_EQ(init.At("platform").AsInteger(), 4);
    EXPECT_EQ(init.At("launchCount").AsInteger(), 1);
    EXPECT_EQ(init.At("appId").AsInteger(), 1);
    EXPECT_EQ(init.At("version").AsInteger(), 1);
    EXPECT_EQ(init.At("packageName").AsText(), ServerLogger::kPackageName);
    EXPECT_NE(init.At("advertId").AsText(), "");
    EXPECT_NE(init.At("timeZone").AsText(), "");
    EXPECT_THAT(FromValue<std::vector<std::string>>(init.At("properties")), ElementsAre("level"));
    // The configured headers travel in the query of the connection.
    EXPECT_THAT(server->Records("connect")[0].At("query").AsText(), HasSubstr("game=tide"));

    // The token and the player are kept encrypted, and the token stays out of the log.
    EXPECT_EQ(RemotePref::Instance().AccessToken, "token-1");
    EXPECT_EQ(RemotePref::Instance().UserInfo.GetIntProperty("level"), 11);
    // The name is encrypted too. The cipher gives the same text for the same input, so the record
    // can be looked up this way.
    const std::string stored = Preferences::GetText(EncryptUtils::Encrypt(RemotePref::kPref));
    EXPECT_THAT(EncryptUtils::Decrypt(stored).value_or(""), HasSubstr(R"("AccessToken":"token-1")"));
    EXPECT_EQ(CountLogged(LogLevel::Info, "OnInitSession: "), 1);
    EXPECT_EQ(CountLogged(LogLevel::Info, "player-1"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Info, "token-1"), 0);

    // The heartbeats keep the one session going; a second Connect opens nothing.
    RunInRealTimeUntil([] { return false; }, 4);
    EXPECT_TRUE(logger.IsConnected());
    EXPECT_THAT(server->Records("connect"), SizeIs(1));
    EXPECT_THAT(server->Records("init_session"), SizeIs(1));
}

TEST_F(ServerLoggerTest, SendsEveryRequestAndHearsEveryReply) {
    ServerLogger& logger = Place();
    std::vector<std::string> heard;
    // Each listener adds one line to heard, so its size tells when all six kinds of reply have
    // come.
    logger.OnLeaderBoard.Add(logger, [&](const SCLeaderBoard& reply) {
        heard.push_back(fmt::format("board {} of {}", reply.leaderBoardId, reply.userInfos.size()));
    });
    logger.OnMyRank.Add(logger, [&](const SCMyRank& reply) { heard.push_back("rank " + reply.userInfos[0].id); });
    logger.OnRangeBoard.Add(logger, [&](const SCRangeBoard& reply) {
        heard.push_back(fmt::format("range {}+{}", reply.offset, reply.count));
    });
    logger.OnUpdateRank.Add(logger,
                            [&](const SCUpdateRank& reply) { heard.push_back(fmt::format("update {}", reply.rank)); });
    logger.OnRankNotify.Add(logger, [&](const SCRankNotify& reply) { heard.push_back("notify " + reply.above.id); });
    logger.OnUserInfo.Add(logger, [&](const SCUserInfo& reply) { heard.push_back("user " + reply.userId); });

    // Logs: the last of two equal keys wins, and an odd list sends nothing.
    logger.Log("odd", {std::string("key"), 1, std::string("key")});
    logger.Log("catch", {std::string("fish"), std::string("eel"), std::string("fish"), std::string("pike"),
                         std::string("weight"), 2.5f});
    logger.LogAdRevenue("local", 0.25, "USD", {std::string("unit"), std::string("banner")});
    logger.UpdateProperty({std::string("level"), 12});
    // The first list names properties and the second gives new values; the call above sends its
    // list of properties empty.
    logger.UpdateProperty({"level", "country"}, {std::string("country"), std::string("PT")});
    logger.GetLeaderBoard(3, 0, 2, {"level"});
    logger.GetMyRank(3, 1, 1, {"level"});
    logger.GetRangeBoard(3, 10.5, true, 99.25, false, 4, 8, {});
    logger.FetchRank(3, "player-5");
    logger.GetUserInfo("player-7", {"level"});
    // Actions pile up over calls: these two lists go out as [1,2,3] with SendGameSession.
    logger.AddGameSession({1, 2});
    logger.AddGameSession({3});
    // Put straight into the waiting list, so the event goes out only when the logger replays that
    // list.
    logger.listEventLogOffline.push_back({"offline", {std::string("kept"), true}});
    logger.SendGameSession();

    // sessionId comes with the reply to the game session, which also starts the replay checked
    // below.
    ASSERT_TRUE(Await([&] { return heard.size() == 6 && logger.sessionId == "game-1"; }));
    // The order of the replies is left open. The rank 9000000000 does not fit in 32 bits, so it
    // must be carried in a wider type.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("board 3 of 2", "rank player-5", "range 4+8", "update 9000000000",
                                                     "notify player-4", "user player-7"));

    ASSERT_TRUE(Await([&] { return server->Records("log").size() == 3; }));
    const std::vector<Value> logs = server->Records("log");
    // Log values go out as text, with the names in alphabetical order.
    EXPECT_EQ(WriteJson(logs[0].At("data")), R"({"event":"catch","fish":"pike","weight":"2.5"})");
    EXPECT_EQ(WriteJson(logs[1].At("data")),
              R"({"currency":"USD","event":"ad_revenue","revenue":"0.25","source":"local","unit":"banner"})");
    // Replayed after the game session's reply, and only once.
    EXPECT_EQ(WriteJson(logs[2].At("data")), R"({"event":"offline","kept":"True"})");
    EXPECT_TRUE(logger.listEventLogOffline.empty());

    const std::vector<Value> properties = server->Records("update_property");
    ASSERT_THAT(properties, SizeIs(2));
    EXPECT_EQ(WriteJson(properties[0].At("data")), R"({"keyValues":{"level":"12"},"properties":[]})");
    EXPECT_EQ(WriteJson(properties[1].At("data")),
              R"({"keyValues":{"country":"PT"},"properties":["level","country"]})");
    // Requests keep their numbers and booleans as such, unlike the logs.
    EXPECT_EQ(WriteJson(Received("range_board")),
              R"({"leaderBoardId":3,"startScore":10.5,"startScoreInclusive":true,"endScore":99.25,)"
              R"("endScoreInclusive":false,"offset":4,"count":8,"properties":[]})");
    EXPECT_EQ(WriteJson(Received("my_rank")), R"({"leaderBoardId":3,"above":1,"below":1,"properties":["level"]})");
    EXPECT_EQ(WriteJson(Received("fetch_rank")), R"({"leaderBoardId":3,"userId":"player-5"})");
    EXPECT_EQ(WriteJson(Received("user_info")), R"({"userId":"player-7","properties":["level"]})");
    const Value session = Received("game_session");
    EXPECT_EQ(WriteJson(session.At("actions")), "[1,2,3]");
    EXPECT_EQ(session.At("launchCount").AsInteger(), 1);
    EXPECT_GT(session.At("sessionTime").AsReal(), 0);
}

TEST_F(ServerLoggerTest, SkipsAMalformedReply) {
    ServerLogger& logger = Place();
    std::vector<std::string> users;
    logger.OnUserInfo.Add(logger, [&](const SCUserInfo& reply) { users.push_back(reply.userId); });

    // The server answers this event with broken replies and a good one. The list needs an even
    // length, or nothing would be sent.
    logger.Log("malformed", {std::string("please"), std::string("now")});

    ASSERT_TRUE(Await([&] { return !users.empty(); }));
    EXPECT_THAT(users, ElementsAre("after"));
    EXPECT_EQ(CountLogged(LogLevel::Error, "The socket event user_info cannot be read"), 2);
    EXPECT_TRUE(logger.IsConnected());

    // A session reply whose token is not text changes nothing, and its log does not show the token.
    EXPECT_EQ(CountLogged(LogLevel::Error, "The socket event init_session cannot be read"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "987654321"), 0);
    EXPECT_EQ(RemotePref::Instance().AccessToken, "token-1");
    EXPECT_EQ(RemotePref::Instance().UserInfo.id, "player-1");
}

TEST_F(ServerLoggerTest, StartsANewSessionAfterTheServerRestarts) {
    ServerLogger& logger = Place();
    // Read before Stop: the restarted server begins with empty records, so its first connect below
    // is the logger's second connection.
    const std::string firstQuery = server->Records("connect")[0].At("query").AsText();
    EXPECT_THAT(firstQuery, Not(HasSubstr("session=")));

    server->Stop();
    ASSERT_TRUE(Await([&] { return !logger.IsConnected(); }));
    // Tries that find nobody listening are no reason to give up.
    RunInRealTimeUntil([] { return false; }, 2);
    // The logger still holds the address from Place, so the server must come back on the same
    // port.
    server->Start();
    ASSERT_NE(server->Port(), 0);

    // The new session carries the stored token, and the query names the socket of the first.
    ASSERT_TRUE(Await([&] { return !server->Records("init_session").empty(); }, kReconnectSeconds));
    EXPECT_EQ(Received("init_session").At("accessToken").AsText(), "token-1");
    EXPECT_THAT(server->Records("connect")[0].At("query").AsText(), HasSubstr("session="));
    EXPECT_THAT(server->Records("connect")[0].At("query").AsText(), HasSubstr("game=tide"));
    EXPECT_TRUE(Await([&] { return logger.IsConnected() && CountLogged(LogLevel::Info, "OnInitSession: ") == 2; }));
    EXPECT_THAT(server->Records("init_session"), SizeIs(1));

    // The new session works as the first did.
    logger.SendGameSession();
    EXPECT_TRUE(Await([&] { return logger.sessionId == "game-1"; }));
}

TEST_F(ServerLoggerTest, StaysDownWhenTheServerEndsItsSocketUntilAskedToConnectAgain) {
    ServerLogger& logger = Place();
    logger.Send("end_session", std::string());
    ASSERT_TRUE(Await([&] { return !logger.IsConnected(); }));
    // Longer than the pause before a try to mend a lost connection.
    RunInRealTimeUntil([] { return false; }, 2.5);
    // A lost connection would have been retried by now; one ended by the server is not.
    EXPECT_THAT(server->Records("connect"), SizeIs(1));
    EXPECT_EQ(CountLogged(LogLevel::Warning, "stays closed until it is opened again"), 1);

    logger.Disconnect();
    logger.Connect();
    // This server was not restarted and keeps its records, so the new session is the second one.
    ASSERT_TRUE(Await([&] { return logger.IsConnected() && server->Records("init_session").size() == 2; }));
    EXPECT_EQ(Received("init_session").At("accessToken").AsText(), "token-1");
}

TEST_F(ServerLoggerTest, RankRequestsAnswerOnceAndNeedALogger) {
    // Set by hand, as the test does not run the SDK's own start.
    OrvaneSdk::isInitialized = true;
    // The callback fails the test if it is called; without a logger the request must end in a
    // warning.
    OrvaneSdk::GetTopRank(1, 3, {}, [](const SCLeaderBoard&) { FAIL() << "there is no logger to answer"; });
    EXPECT_EQ(CountLogged(LogLevel::Warning, "there is no socket logger"), 1);

    ServerLogger& logger = Place();
    int answers = 0;
    OrvaneSdk::GetTopRank(1, 3, {"level"}, [&](const SCLeaderBoard& reply) {
        ++answers;
        EXPECT_THAT(reply.userInfos, SizeIs(3));
    });
    ASSERT_TRUE(Await([&] { return answers == 1; }));
    // Brings a second board reply, which the callback must not hear, as it was added for one
    // answer.
    logger.GetLeaderBoard(1, 0, 1, {});
    ASSERT_TRUE(Await([&] { return server->Records("leader_board").size() == 2; }));
    // The server has the request but its reply may still be on the way, so give it a second to
    // arrive.
    RunInRealTimeUntil([] { return false; }, 1);
    EXPECT_EQ(answers, 1);
    // The one-time listener is gone after its answer, so repeated requests do not pile listeners
    // up.
    EXPECT_EQ(logger.OnLeaderBoard.ListenerCount(), 0);

    // The other requests ask for what they promise, and each callback hears its own kind of reply.
    std::vector<std::string> heard;
    OrvaneSdk::UpdateUserInfo({std::string("level"), 13});
    // Each answer is awaited before the next request, because GetMyUserInfo and GetUserInfo listen
    // for the same kind of reply, and so do the two rank calls; if they overlapped, one callback
    // could take the other's answer.
    OrvaneSdk::GetMyUserInfo({"level"}, [&](const SCUserInfo& reply) { heard.push_back("me " + reply.userId); });
    ASSERT_TRUE(Await([&] { return heard.size() == 1; }));
    OrvaneSdk::GetUserInfo("player-4", {}, [&](const SCUserInfo& reply) { heard.push_back("user " + reply.userId); });
    ASSERT_TRUE(Await([&] { return heard.size() == 2; }));
    OrvaneSdk::GetNearbyMyRank(2, 3, 4, {"level"}, [&](const SCMyRank&) { heard.emplace_back("nearby"); });
    ASSERT_TRUE(Await([&] { return heard.size() == 3; }));
    OrvaneSdk::GetMyRank(2, {}, [&](const SCMyRank&) { heard.emplace_back("mine"); });
    ASSERT_TRUE(Await([&] { return heard.size() == 4; }));
    // GetMyUserInfo sends an empty user id and the reply carries it back, hence "me " with nothing
    // after it.
    EXPECT_THAT(heard, ElementsAre("me ", "user player-4", "nearby", "mine"));
    EXPECT_EQ(WriteJson(server->Records("update_property")[0].At("data")),
              R"({"keyValues":{"level":"13"},"properties":[]})");
    const std::vector<Value> users = server->Records("user_info");
    ASSERT_THAT(users, SizeIs(2));
    EXPECT_EQ(WriteJson(users[0].At("data")), R"({"userId":"","properties":["level"]})");
    const std::vector<Value> ranks = server->Records("my_rank");
    ASSERT_THAT(ranks, SizeIs(2));
    // GetNearbyMyRank(2, 3, 4) asks for 3 places above and 4 below; GetMyRank is the same request
    // with 0 and 0.
    EXPECT_EQ(WriteJson(ranks[0].At("data")), R"({"leaderBoardId":2,"above":3,"below":4,"properties":["level"]})");
    EXPECT_EQ(WriteJson(ranks[1].At("data")), R"({"leaderBoardId":2,"above":0,"below":0,"properties":[]})");
    EXPECT_EQ(logger.OnUserInfo.ListenerCount() + logger.OnMyRank.ListenerCount(), 0);
}

TEST_F(ServerLoggerTest, InitMarksTheReportsAsThisBuilds) {
    ServerLogger::Init();
    EXPECT_EQ(CountLogged(LogLevel::Info, "Init ServerLogger"), 1);

    // autoConnect is off because no session is needed: the test looks only at the logger's own
    // state and the log.
    SceneObject& object = Spawn(R"(
        name: Server
        components:
          ServerLogger: {autoConnect: false}
    )");
    ServerLogger& logger = *object.GetComponent<ServerLogger>();
    // Run again now that a logger exists, to set its fields. Without Init, the session in the
    // first test reports 1 for both appId and version.
    ServerLogger::Init();
    EXPECT_EQ(logger.appId, -1);
    EXPECT_EQ(logger.GetAppVersion(), AppUtils::GetAppVersion());
    EXPECT_EQ(CountLogged(LogLevel::Error, AppUtils::kVersionFormatError), 0);
}

// A receiver that lists a method taking a record hears that record's event.
class UserInfoReceiver : public Component {
public:
    void OnUser(const SCUserInfo& reply) { users.push_back(reply.userId); }
    void OnConnection(ConnectionEvents event) { events.push_back(event); }
    // Register works from this list; the parameter's type decides the event, so OnUser's
    // SCUserInfo leads to "user_info".
    static constexpr auto kReceivers = std::tuple{&UserInfoReceiver::OnUser, &UserInfoReceiver::OnConnection};

    std::vector<std::string> users;
    std::vector<ConnectionEvents> events;
};

TEST_F(ServerLoggerTest, RegisteredObjectsHearTheirEvents) {
    ServerLogger& logger = Place();
    auto& receiver = logger.GetObject().AddComponent<UserInfoReceiver>();
    logger.Register(receiver);
    logger.Register(receiver);
    // Two methods registered twice make 4 entries, in the order of kReceivers. The reply below is
    // still heard only once.
    ASSERT_THAT(logger.callbacks[&receiver], SizeIs(4));
    EXPECT_EQ(logger.callbacks[&receiver][0].eventName, "user_info");

    logger.GetUserInfo("player-2", {});
    ASSERT_TRUE(Await([&] { return !receiver.users.empty(); }));
    EXPECT_THAT(receiver.users, ElementsAre("player-2"));

    // One call takes out both registrations, so the reply for player-3 is not heard.
    logger.UnRegister(receiver);
    logger.GetUserInfo("player-3", {});
    ASSERT_TRUE(Await([&] { return server->Records("user_info").size() == 2; }));
    RunInRealTimeUntil([] { return false; }, 1);
    EXPECT_THAT(receiver.users, ElementsAre("player-2"));

    // Without an event name Send must tell the event from the payload's type, and a plain string
    // has none, so a warning is logged.
    logger.Send(std::string("not a record"));
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Emit unknown event: "), 1);
}

}  // namespace
