/*
 * Tests the Socket.IO client over real connections, from the handshake through the limits on posts
 * to the rules for trying again. LoopbackServer plays raw replies for cases that a proper server
 * would not produce, and SocketIoServer plays a whole server that records what reaches it. Both
 * work in real time, so the tests run frames by the clock until a condition holds. Several also
 * wait on purpose, or count the connections afterwards, to show that something did not happen.
 */
#include "host/net/SocketManager.h"

#include <atomic>
#include <thread>

#include "support/HostTest.h"
#include "support/LoopbackServer.h"
#include "support/SocketIoServer.h"

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class SocketManagerTest : public HostTest {
protected:
    bool Await(const std::function<bool()>& condition) { return RunInRealTimeUntil(condition, 20); }
    // The condition never holds, so the frames run for the whole time.
    void RunRealSeconds(double seconds) {
        RunInRealTimeUntil([] { return false; }, seconds);
    }
};

TEST_F(SocketManagerTest, HandshakeThatOpensNoSoundSessionIsRefused) {
    // Each body is the reply to the handshake, with a part of the error it must cause. In
    // Engine.IO a leading 0 opens a session, so 40, a message, is a valid packet but no handshake.
    const std::pair<std::string, std::string> cases[] = {
        // Ping times that would overflow the poll's time limit, or make it none.
        {R"(0{"sid":"a","pingInterval":9223372036854775807,"pingTimeout":20000})", "ping time"},
        {R"(0{"sid":"a","pingInterval":25000,"pingTimeout":-1})", "ping time"},
        {R"(0{"sid":"a","pingInterval":0,"pingTimeout":20000})", "ping time"},
        {R"(0{"sid":"","pingInterval":25000,"pingTimeout":20000})", "no id"},
        {R"(0{"sid":"a","pingInterval":"soon","pingTimeout":20000})", "pingInterval"},
        {"40", "did not open"},
        {"", "did not open"},
    };
    for (const auto& [body, reason] : cases) {
        LoopbackServer server([&answer = body](const std::string&) { return LoopbackServer::Reply{answer}; });
        // With reconnection on, the socket would stay open and try again, and there would be more
        // than the one error expected below.
        SocketManager socket(server.Url() + "/socket.io/", {.reconnection = false});
        std::vector<std::string> errors;
        socket.onError.Add(socket, [&errors](const std::string& error) { errors.push_back(error); });
        socket.Open();
        EXPECT_TRUE(RunInRealTimeUntil([&socket] { return !socket.IsOpen(); }, 5)) << body;
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("the handshake failed"), HasSubstr(reason)))) << body;
        EXPECT_FALSE(socket.IsConnected()) << body;
    }
}

TEST_F(SocketManagerTest, BodyFullOfPingsIsAnsweredByOnePong) {
    constexpr int kPings = 1000;
    // The handler counts on the server's side while the test reads the number, hence the atomic.
    std::atomic<int> polls = 0;
    LoopbackServer server([&polls](const std::string& target) {
        // A request without a session id is the handshake. Those that carry one count as polls.
        if (target.find("sid=") == std::string::npos) {
            return LoopbackServer::Reply{R"(0{"sid":"a","pingInterval":25000,"pingTimeout":20000})"};
        }
        // Only the first poll is answered at once. The pause keeps the later ones from following
        // each other without a break.
        if (polls++ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::string pings = "2";
        // The first answer holds 1000 pings, one from the line above and 999 from this loop, and
        // later answers hold one. The literal is split because "\x1e2" would be read as a single,
        // longer hex escape instead of a separator and a ping.
        for (int ping = 1; ping < (polls == 1 ? kPings : 1); ++ping)
            pings +=
                "\x1e"
                "2";
        return LoopbackServer::Reply{pings};
    });
    SocketManager socket(server.Url() + "/socket.io/", {.reconnection = false});
    socket.Open();
    const auto pongs = [&server] {
        int count = 0;
        // A pong is the packet 3, so several in one post are counted one by one.
        for (const std::string& body : server.Posts()) count += static_cast<int>(std::ranges::count(body, '3'));
        return count;
    };
    ASSERT_TRUE(RunInRealTimeUntil([&] { return polls >= 3 && pongs() > 0; }, 5));
    socket.Close();
    // One pong for each poll at most: answering every ping would give over 1000 here against a
    // handful of polls.
    EXPECT_LE(pongs(), polls.load());
}

TEST_F(SocketManagerTest, SocketThatTheServerEndsStaysClosedUntilOpenedAgain) {
    struct Case {
        std::string connect;
        // Whether the server ends the socket after accepting it, or refuses it.
        bool isAccepted;
        std::string reason;
    };
    const Case cases[] = {
        {"accept", true, "the server disconnected the socket"},
        {"refuse", false, "not today"},
    };
    for (const auto& [connect, isAccepted, reason] : cases) {
        SocketIoServer server({.connect = connect});
        ASSERT_NE(server.Port(), 0);
        // Pauses so short that a try after the end would be seen at once.
        SocketManager socket(server.Address(), {.reconnectionDelay = 0.05f, .reconnectionDelayMax = 0.05f});
        int connections = 0;
        int losses = 0;
        socket.onConnect.Add(socket, [&connections] { ++connections; });
        // Counted together with first connections, so coming back by itself would make the number
        // 2.
        socket.onReconnect.Add(socket, [&connections] { ++connections; });
        socket.onDisconnect.Add(socket, [&losses] { ++losses; });
        socket.Open();
        if (isAccepted) {
            ASSERT_TRUE(Await([&socket] { return socket.IsConnected(); })) << connect;
            // Asks the server to end the session. A refused socket never gets this far and needs
            // no such request.
            socket.Emit("end_session", Value());
        }

        ASSERT_TRUE(Await([&socket] { return !socket.IsOpen(); })) << connect;
        // Thirty times the longest pause, so a socket that went on trying would have left more
        // than one connect record.
        RunRealSeconds(1.5);
        EXPECT_THAT(server.Records("connect"), SizeIs(1)) << connect;
        // A refused socket was never connected, so it must report neither a connection nor a loss.
        EXPECT_EQ(connections, isAccepted ? 1 : 0) << connect;
        EXPECT_EQ(losses, isAccepted ? 1 : 0) << connect;
        EXPECT_FALSE(socket.IsConnected()) << connect;
        EXPECT_EQ(CountLogged(LogLevel::Warning, reason), 1) << connect;

        // Asked again, it tries again.
        socket.Open();
        ASSERT_TRUE(Await([&server] { return server.Records("connect").size() == 2; })) << connect;
        if (isAccepted) {
            EXPECT_TRUE(Await([&socket] { return socket.IsConnected(); }));
        }
    }
}

TEST_F(SocketManagerTest, ConnectionThatIsNeverAnsweredIsTriedAgainAfterLongerPauses) {
    // The server's ping time-out is how long the socket waits for the answer.
    SocketIoServer server({.connect = "ignore", .pingTimeout = 1});
    ASSERT_NE(server.Port(), 0);
    SocketManager socket(server.Address(), {.reconnectionDelay = 0.5f, .reconnectionDelayMax = 4});
    std::vector<std::chrono::steady_clock::time_point> failures;
    // Notes the time of each unanswered try and leaves out other errors, which would spoil the
    // gaps.
    socket.onError.Add(socket, [&failures](const std::string& error) {
        if (error.find("did not answer") != std::string::npos) failures.push_back(std::chrono::steady_clock::now());
    });
    socket.Open();

    // Must be an ASSERT, since the gaps are read by index below and four failures are needed to
    // make three of them.
    ASSERT_TRUE(RunInRealTimeUntil([&failures] { return failures.size() == 4; }, 60));
    // Between tries the socket counts as open but not connected.
    EXPECT_TRUE(socket.IsOpen());
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_THAT(server.Records("connect"), SizeIs(4));
    // A try takes the one-second wait and a pause that doubles each time: 1.5, 2 and 3 seconds.
    std::vector<double> gaps;
    for (size_t i = 1; i < failures.size(); ++i)
        gaps.push_back(std::chrono::duration<double>(failures[i] - failures[i - 1]).count());
    EXPECT_LT(gaps[0], 4);
    // The gaps should differ by 1.5 s, and half of that is enough to pass. Comparing two gaps
    // cancels out a delay that a slow machine adds to both.
    EXPECT_GT(gaps[2] - gaps[0], 0.75);
}

TEST_F(SocketManagerTest, PostsFitTheServersLimit) {
    constexpr int kLimit = 1000;
    constexpr int kNotes = 30;
    SocketIoServer server({.maxPayload = kLimit});
    ASSERT_NE(server.Port(), 0);
    SocketManager socket(server.Address(), {});
    socket.Open();
    ASSERT_TRUE(Await([&socket] { return socket.IsConnected(); }));

    // Together, far more than one post may carry; one of them is too big to go at all.
    std::vector<std::string> notes;
    for (int note = 0; note < kNotes; ++note) {
        // The text alone fills the limit, so with its packet around it the note cannot fit. It is
        // sent in the middle to show that the notes behind it still go out.
        if (note == kNotes / 2) socket.Emit("note", Value(std::string(kLimit, 'x')));
        // Each note has 103 characters, so the 30 come to 3090 and need at least four posts. No
        // frame runs between the calls, so they all wait together.
        notes.push_back(fmt::format("{:02} {}", note, std::string(100, '.')));
        socket.Emit("note", Value(notes.back()));
    }

    ASSERT_TRUE(Await([&server] { return server.Records("note").size() == kNotes; }));
    std::vector<std::string> received;
    for (const Value& record : server.Records("note")) received.push_back(record.At("data").AsText());
    // Equal lists mean that nothing was lost, doubled or put out of order when the notes were
    // split into posts.
    EXPECT_EQ(received, notes);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "too big"), 1);
    EXPECT_TRUE(socket.IsConnected());
    // A server that got too large a post could drop the session, and a second connection would
    // show it.
    EXPECT_THAT(server.Records("connect"), SizeIs(1));
}

}  // namespace
