/*
 * Checks the event log against a small server on the same machine, from the text of each address
 * up to the retry timing. A test gives the server a handler, which stands for the backend's
 * answers, and then compares the addresses it heard in order. Events wait in a queue until a
 * session has started, and the server's status can accept, redirect or switch off the log. Time is
 * handled with care: requests finish in real time while the game clock is stopped, so waits can be
 * measured in exact game seconds.
 */
#include <atomic>
#include <future>

#include "host/net/Http.h"
#include "host/storage/Preferences.h"
#include "orvane/sdk/AppUtils.h"
#include "orvane/sdk/OrvaneLog.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "orvane/sdk/RemoteConfig.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"

using namespace host;
using namespace Orvane;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;
using Reply = LoopbackServer::Reply;

namespace {

bool IsSessionStart(const std::string& target) {
    return target.find("/session_start/") != std::string::npos;
}

// In these replies status 0 accepts, 1 sends the client to baseUrl and 2 switches the log off.
Reply Accept(const std::string&) {
    return {R"({"status": 0, "sessionId": "s1", "message": null})"};
}

Reply RedirectTo(const std::string& url) {
    return {fmt::format(R"({{"status": 1, "baseUrl": "{}"}})", url)};
}

class EventLogTest : public SdkTest {
protected:
    void Serve(LoopbackServer::Handler handler) {
        server.emplace(std::move(handler));
        // The address and the client id have to be set before Init, which sends the session start
        // at once. The id "me" then appears in each path.
        Preferences::SetText(OrvaneLog::CLIENT_ID, "me");
        Set(fmt::format("eventLogUrl: {}/v1\nmediationAppOpen: ''", server->Url()));
    }

    void Connect(LoopbackServer::Handler handler) {
        Serve(std::move(handler));
        OrvaneLog::Init();
    }

    // Lets the requests under way finish, and those that follow at once, with game time standing still.
    void Settle() {
        Time::SetScale(0);
        EXPECT_TRUE(RunInRealTimeUntil([] { return Http::PendingCount() == 0; }));
        Time::SetScale(1);
    }

    // Steps the game until the server hears one more request, and answers how much game time that took.
    double SecondsUntilTheNextRequest(double mostSeconds) {
        const size_t heard = server->Requests().size();
        int frames = 0;
        // If nothing arrives the loop ends at the limit and returns about mostSeconds, so callers
        // pass a limit well above the wait they expect.
        for (; server->Requests().size() == heard && frames * kFrameSeconds < mostSeconds; ++frames) {
            RunFrames();
            Settle();
        }
        return frames * kFrameSeconds;
    }

    // Game time passes only while no request is under way, so a reply takes no game time however busy the machine is.
    size_t RequestsAfter(double seconds) {
        Settle();
        for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) {
            RunFrames();
            Settle();
        }
        return server->Requests().size();
    }

    std::optional<LoopbackServer> server;
};

TEST(EventLogAddress, ValuesCarryTheirTypesAndEverythingIsEscaped) {
    // Numbers and flags carry a small letter for their type and lists a capital one, while single
    // texts have no mark. A semicolon between list items stays plain, but one inside an item
    // becomes %3B. A repeated key keeps its first place and takes its last value, and a key
    // without a value is dropped.
    const std::pair<KeyValues, std::string> cases[] = {
        {{"i", -3, "f", 0.1f, "b", true, "l", int64_t{1} << 40, "d", 1e30},
         "i=_i-3&f=_f0.1&b=_bTrue&l=_l1099511627776&d=_d1e%2B30"},
        {{"I", std::vector{1, 2}, "F", std::vector{0.5f}, "B", std::vector{true, false}},
         "I=_I1;2&F=_F0.5&B=_BTrue;False"},
        {{"L", std::vector<int64_t>{7}, "D", std::vector<double>{}, "S", std::vector<std::string>{"a;b", "c d"}},
         "L=_L7&D=_D&S=_Sa%3Bb;c+d"},
        {{"a&b=", "cá +", 5, "x"}, "a%26b%3D=c%C3%A1+%2B&5=x"},
        {{"ab", 1, "a", 2, "ab", 3}, "ab=_i3&a=_i2"},
        {{"a", 1, "lonely"}, "a=_i1"},
    };
    for (const auto& [pairs, query] : cases) EXPECT_EQ(OrvaneLog::BuildParams(pairs), query);
    // The slash at the end of the base is not doubled, and without pairs no question mark is
    // added.
    EXPECT_EQ(OrvaneLog::BuildUrl("http://h/v1/", "p", {}), "http://h/v1/p");
}

TEST(EventLogAddress, RedirectNeverLeavesTheWebOrDropsEncryption) {
    EXPECT_TRUE(OrvaneLog::MayRedirect("http://a", "http://b"));
    EXPECT_TRUE(OrvaneLog::MayRedirect("http://a", "HTTPS://b"));
    // From an encrypted address only another encrypted one with a host will do, whatever the case
    // of the scheme.
    for (const char* to : {"http://b", "file:///etc/passwd", "b", "https://", ""}) {
        EXPECT_FALSE(OrvaneLog::MayRedirect("HTTPS://a", to)) << to;
    }
}

TEST_F(EventLogTest, FramesGoOnWhileASlowServerKeepsEventsQueuedInOrder) {
    std::promise<void> release;
    // The handler runs for every request, so it waits on a shared future: all requests are held
    // until the release, and later ones pass at once.
    Connect([released = release.get_future().share()](const std::string& target) {
        released.wait();
        return Accept(target);
    });
    OrvaneLog::Log("first", {"n", 1});
    OrvaneLog::SetProperties({"level", 2});
    OrvaneLog::Log("a/b?c", {});
    RunSeconds(60);
    // The session start is under way and not counted, so the three are the two events and the
    // property write between them.
    EXPECT_EQ(OrvaneLog::Instance()->PendingCount(), 3u);

    release.set_value();
    Settle();
    EXPECT_THAT(
        server->Requests(),
        ElementsAre(fmt::format("/v1/session_start/tide/me?version=_i{}&platform=_i4", AppUtils::GetAppVersion()),
                    "/v1/log/tide/me/first?n=_i1", "/v1/set/tide/me?level=_i2", "/v1/log/tide/me/a%2Fb%3Fc"));
}

TEST_F(EventLogTest, RedirectMovesLaterRequestsButNotQueuedOnes) {
    const LoopbackServer other(Accept);
    Connect(
        [&](const std::string& target) { return IsSessionStart(target) ? RedirectTo(other.Url()) : Accept(target); });
    // Its address is fixed when it is logged, before the redirect is known, so it still goes to
    // the first server. The session start is repeated at the new one.
    OrvaneLog::Log("early", {});
    Settle();
    OrvaneLog::Log("late", {});
    Settle();
    EXPECT_THAT(server->Requests(), ElementsAre(HasSubstr("session_start"), EndsWith("early")));
    EXPECT_THAT(other.Requests(), ElementsAre(StartsWith("/session_start"), EndsWith("late")));
}

TEST_F(EventLogTest, EndlessRedirectStopsAfterFiveAndIsTriedAgainLater) {
    Connect([&](const std::string&) { return RedirectTo(server->Url()); });
    // One request and five followed redirects make six. The next round starts after 30 seconds and
    // makes six more.
    EXPECT_EQ(RequestsAfter(0), 6u);
    EXPECT_EQ(RequestsAfter(29), 6u);
    EXPECT_EQ(RequestsAfter(1.1), 12u);
}

TEST_F(EventLogTest, SessionStartIsRetriedEveryThirtySecondsWhateverGoesWrong) {
    // Each reply but the last fails in its own way: an error code, a wrong body, a status that is
    // no number or not known, or a redirect to another protocol. None may end the retries.
    const std::vector<Reply> replies{
        {"", 500}, {"<html>"}, {"null"}, {"{}"}, {R"({"status": "ok"})"}, RedirectTo("ftp://x"), {R"({"status": 9})"},
        Accept("")};
    std::atomic<size_t> next = 0;
    Connect([&](const std::string&) { return replies[std::min(next++, replies.size() - 1)]; });
    Settle();
    for (size_t tries = 1; tries < replies.size(); ++tries) {
        EXPECT_FALSE(OrvaneLog::Instance()->HasSession());
        EXPECT_EQ(RequestsAfter(29), tries);
        EXPECT_EQ(RequestsAfter(1.1), tries + 1);
    }
    EXPECT_TRUE(OrvaneLog::Instance()->HasSession());
}

TEST_F(EventLogTest, ServerThatIsDownLeavesEventsQueued) {
    Serve(Accept);
    // The server ran just long enough to give a real address, which now refuses connections.
    server.reset();
    OrvaneLog::Init();
    OrvaneLog::Log("kept", {});
    Settle();
    EXPECT_FALSE(OrvaneLog::Instance()->HasSession());
    EXPECT_EQ(OrvaneLog::Instance()->PendingCount(), 1u);
}

TEST_F(EventLogTest, RequestIsSentSixTimesAtMostAndHoldsUpTheQueueMeanwhile) {
    Connect([](const std::string& target) { return target.ends_with("bad") ? Reply{"garbage"} : Accept(target); });
    OrvaneLog::Log("bad", {});
    OrvaneLog::Log("good", {});
    Settle();
    ASSERT_EQ(server->Requests().size(), 2u);
    // Tries two to six come 5 seconds apart. With the session start, six tries of "bad" and one
    // "good", the server has heard eight requests.
    for (size_t tries = 2; tries <= 6; ++tries) EXPECT_NEAR(SecondsUntilTheNextRequest(10), 5, 0.05);
    // The sixth failure drops the request, and the one behind it goes at once.
    ASSERT_EQ(server->Requests().size(), 8u);
    EXPECT_EQ(std::ranges::count_if(server->Requests(), [](const auto& url) { return url.ends_with("bad"); }), 6);
    EXPECT_THAT(server->Requests().back(), EndsWith("good"));
    EXPECT_EQ(RequestsAfter(20), 8u);

    // With a session, the direct try counts as the first of the six.
    OrvaneLog::Log("bad", {});
    // Eight waits of 5.1 seconds leave room for more than the five retries, so a seventh try would
    // show up as a fifteenth request.
    for (int wait = 0; wait < 8; ++wait) RequestsAfter(5.1);
    EXPECT_THAT(server->Requests(), SizeIs(14));
}

TEST_F(EventLogTest, DisablingDropsEventsButNotPropertyWrites) {
    // The session is accepted and everything after it gets status 2, so the reply to "last" is
    // what switches the log off. The property write gets the same reply, yet the message is logged
    // just once.
    Connect(
        [](const std::string& target) { return IsSessionStart(target) ? Accept(target) : Reply{R"({"status": 2})"}; });
    Settle();
    OrvaneLog::Log("last", {});
    Settle();
    OrvaneLog::Log("dropped", {});
    OrvaneLog::SetProperties({"a", 1});
    Settle();
    EXPECT_THAT(server->Requests(), ElementsAre(HasSubstr("session_start"), EndsWith("last"), HasSubstr("/set/")));
    EXPECT_EQ(CountLogged(LogLevel::Info, "Orvane log disabled"), 1);
}

TEST_F(EventLogTest, DisabledAtSessionStartItSendsNothingMore) {
    Connect([](const std::string&) { return Reply{R"({"status": 2})"}; });
    OrvaneLog::Log("queued", {});
    Settle();
    // Neither the queued event nor another session start follows, even after the 30 seconds of a
    // normal retry.
    EXPECT_EQ(RequestsAfter(31), 1u);
}

TEST_F(EventLogTest, PropertiesAreReadOnlyWithASession) {
    using Levels = std::map<std::string, int>;
    Connect([](const std::string& target) {
        return IsSessionStart(target) ? Accept(target) : Reply{R"({"clientData": {"level": 7}})"};
    });
    const Object owner;
    std::vector<GetPropertiesResponse<Levels>> replies;
    const auto keep = [&](const auto& reply) { replies.push_back(reply.value()); };
    // Without a session the callback still gets a reply, one that carries a message instead of
    // data, and nothing is sent.
    OrvaneLog::GetProperties<Levels>(owner, keep, {"level"});
    Settle();
    // An empty list of keys gets no reply, so three calls leave two.
    OrvaneLog::GetProperties<Levels>(owner, keep, {});
    OrvaneLog::GetProperties<Levels>(owner, keep, {"level", "rank"});
    Settle();
    ASSERT_THAT(replies, SizeIs(2));
    EXPECT_EQ(replies[0].message, "Session null. Call Start first");
    EXPECT_EQ(replies[1].clientData.at("level"), 7);
    EXPECT_EQ(server->Requests().back(), "/v1/get/tide/me?keys=_Slevel;rank");
}

TEST_F(EventLogTest, SdkAddsItsOwnPairsThrottlesAndObeysTheRemoteSwitch) {
    Serve(Accept);
    Preferences::SetInt("pref_count_play", 3);
    StartSdk();
    Settle();
    // The key without a value is dropped before the SDK adds its own pairs, the event name and the
    // play count.
    OrvaneSdk::LogEvent("fish_done", {"fish", "Carp", "lonely"});
    Settle();
    OrvaneSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "shop");
    RunSeconds(0.1);
    // Only 0.1 seconds after the previous ad event this one is throttled, and it is missing from
    // the analytics as well as from the server.
    OrvaneSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "shop");
    Settle();
    // The play count goes up before the event is written, so the stored 3 is sent as 4.
    OrvaneSdk::LogPlay(GameLoggerLevelPlayState::PLAY);
    RemoteConfig::CONFIG().logEnable = false;
    OrvaneSdk::LogEvent("unheard");
    Settle();
    EXPECT_THAT(
        server->Requests(),
        ElementsAre(HasSubstr("session_start"), "/v1/log/tide/me/log_evt?fish=Carp&eventName=fish_done&countPlay=_i3",
                    EndsWith("log_ads?type=REWARDED&state=SHOW&placement=shop&countPlay=_i3"),
                    EndsWith("log_play?countPlay=_i4&state=PLAY")));
    EXPECT_THAT(AnalyticsEvents("ad_show_rewarded"), SizeIs(1));
    EXPECT_THAT(AnalyticsEvents("ad_complete_rewarded"), SizeIs(0));
    EXPECT_EQ(Preferences::GetInt("pref_count_play"), 4);
}

}  // namespace
