#include "host/net/SocketManager.h"

#include <atomic>
#include <thread>

#include "support/HostTest.h"
#include "support/LoopbackServer.h"

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SocketManagerTest : public HostTest {};

TEST_F(SocketManagerTest, HandshakeThatOpensNoSoundSessionIsRefused) {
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
    std::atomic<int> polls = 0;
    LoopbackServer server([&polls](const std::string& target) {
        if (target.find("sid=") == std::string::npos) {
            return LoopbackServer::Reply{R"(0{"sid":"a","pingInterval":25000,"pingTimeout":20000})"};
        }
        if (polls++ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::string pings = "2";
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
        for (const std::string& body : server.Posts()) count += static_cast<int>(std::ranges::count(body, '3'));
        return count;
    };
    ASSERT_TRUE(RunInRealTimeUntil([&] { return polls >= 3 && pongs() > 0; }, 5));
    socket.Close();
    EXPECT_LE(pongs(), polls.load());
}

}  // namespace
