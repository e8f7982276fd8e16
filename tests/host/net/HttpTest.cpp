/*
 * Runs Http::Get against a small server on the same machine and checks its answers, its failures
 * and how a request ends. Fetch starts a request as a task and runs frames in real time until the
 * result is there, because the server answers in its own time and not in that of the frames. The
 * server notes the requests it gets, so tests can also check what was never sent.
 */
#include "host/net/Http.h"

#include <future>

#include "support/HostTest.h"
#include "support/LoopbackServer.h"

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

namespace {

class HttpTest : public HostTest {
protected:
    HttpResponse Fetch(const std::string& url) {
        // The task belongs to a member of the fixture and so is not cancelled when Fetch returns.
        const Future<HttpResponse> response = StartTask(owner, Http::Get(url));
        EXPECT_TRUE(RunInRealTimeUntil([&] { return response.HasResult(); }));
        return response.GetResult();
    }

    CancelSource owner;
};

TEST_F(HttpTest, GetsTheBodyThroughARedirect) {
    const LoopbackServer server([](const std::string& target) {
        return target == "/new" ? Reply{"cá chép"} : Reply{.status = 302, .location = "/new"};
    });
    const HttpResponse response = Fetch(server.Url() + "/old?q=" + Http::Escape("a b&é/~"));
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "cá chép");
    // The é is two bytes in UTF-8 and so becomes two escapes, while ~ may stand in a URL as it is.
    EXPECT_THAT(server.Requests(), ElementsAre("/old?q=a%20b%26%C3%A9%2F~", "/new"));
}

TEST_F(HttpTest, EveryKindOfFailureIsAnErrorAndNoException) {
    // The server is a temporary that is gone at the end of this statement, so the address leads to
    // a port it no longer serves.
    std::string closedPort = LoopbackServer([](const std::string&) { return Reply(); }).Url();
    const LoopbackServer server([](const std::string& target) {
        if (target == "/loop") return Reply{.status = 302, .location = "/loop"};
        if (target == "/file") return Reply{.status = 302, .location = "file:///etc/passwd"};
        // 17 << 20 is 17 MiB, a body that has to be refused for its size alone, since it comes
        // without an error status.
        return target == "/huge" ? Reply{std::string(17 << 20, 'x')} : Reply{.status = 404};
    });
    for (const std::string& url :
         {server.Url() + "/missing", server.Url() + "/loop", server.Url() + "/file", server.Url() + "/huge", closedPort,
          std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_FALSE(Fetch(url).IsSuccess()) << url;
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    std::filesystem::create_directories(DataFolder());
    const LoopbackServer::Certificate certificate{DataFolder() / "certificate.pem", DataFolder() / "key.pem"};
    const std::string command =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                    certificate.file, certificate.keyFile);
    // Without the two files the server would have no certificate to show, so the test stops here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const LoopbackServer server([](const std::string&) { return Reply{"secret"}; }, &certificate);

    EXPECT_THAT(Fetch(server.Url()).error, HasSubstr("certificate"));
    // The connection has to fail before the request goes out, so the server must not see even its
    // path.
    EXPECT_THAT(server.Requests(), ElementsAre());
}

TEST_F(HttpTest, FramesGoOnDuringARequestAndItEndsWithItsOwner) {
    std::promise<void> mayAnswer;
    // share() makes the future copyable, and with it the lambda that holds it.
    const LoopbackServer server([gate = mayAnswer.get_future().share()](const std::string&) {
        gate.wait();
        return Reply{"late"};
    });
    SceneObject& asker = SceneObject::Create("Asker");
    const Future<HttpResponse> response = StartTask(asker, Http::Get(server.Url()));
    // No ASSERT may stand between here and set_value: an early return would destroy the server
    // while its handler still waits, as mayAnswer goes after it.
    EXPECT_TRUE(RunInRealTimeUntil([&] { return !server.Requests().empty(); }));
    EXPECT_EQ(Http::PendingCount(), 1);

    asker.Destroy();
    RunFrames();
    mayAnswer.set_value();
    EXPECT_EQ(Http::PendingCount(), 0);
    // Gives the late answer time to come in, which must not fill in a future whose owner is gone.
    RunFrames(10);
    EXPECT_FALSE(response.HasResult());
}

}  // namespace
