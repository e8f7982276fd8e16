/*
 * Fetches remote settings from a loopback server through AnalyticsManager and checks them both in
 * the RemoteConfig record and by key. Each call of Fetch acts as one start of the game, so the
 * tests can tell what survives from one start to the next. The last test leaves AnalyticsManager
 * out and drives the RemoteValues service directly, against a server that holds its reply back.
 */
#include "orvane/sdk/RemoteConfig.h"

#include <future>

#include "host/net/Http.h"
#include "host/services/LocalRemoteValues.h"
#include "host/services/Service.h"
#include "orvane/sdk/AnalyticsManager.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"

using namespace host;
using namespace Orvane;

namespace {

class RemoteConfigTest : public SdkTest {
protected:
    // As at a new start of the game, with the server answering this.
    void Fetch(const LoopbackServer::Reply& reply) {
        const LoopbackServer server([&](const std::string&) { return reply; });
        Set("remoteConfigUrl: " + server.Url());
        Service<RemoteValues>::Provide<LocalRemoteValues>();
        AnalyticsManager::Init();
        // PendingCount is also zero before the request goes out, so the server must have seen one
        // first. The server dies with this scope, hence the wait.
        ASSERT_TRUE(RunInRealTimeUntil([&] { return !server.Requests().empty() && Http::PendingCount() == 0; }));
    }

    // A reference, so that assigning {} clears the shared record itself.
    RemoteConfig& config = RemoteConfig::CONFIG();
};

TEST_F(RemoteConfigTest, FetchedTextsFillTheRecordAndOutliveAFailedFetch) {
    Fetch({R"({"config_inter": "False", "upAppVersion": "900", "blockAdsStr": " a , b", "extra": "2.5",
               "adsConfigStr": "{\"listTimeStartToShowInterstitial\": [120]}"})"});
    EXPECT_EQ(AnalyticsEvents("login").size(), 1u);
    // The checks come before each failing fetch, so the first round tests the good reply. Clearing
    // the record makes the next start refill it from what was kept.
    for (const LoopbackServer::Reply& failure : {LoopbackServer::Reply{"", 503}, {"[1]"}, {"<html>"}}) {
        EXPECT_FALSE(config.config_inter);
        EXPECT_EQ(config.upAppVersion, 900);
        EXPECT_TRUE(config.IsBlockAds("a") && config.IsBlockAds("b"));
        EXPECT_EQ(config.GetTimeStartToShowInterstitial(), 120);
        config = {};
        Fetch(failure);
    }
    EXPECT_EQ(AnalyticsManager::GetFloatValueConfig("extra", 0), 2.5f);
    // " a , b" is no number, so the default 4 is returned.
    EXPECT_EQ(AnalyticsManager::GetIntValueConfig("blockAdsStr", 4), 4);
    EXPECT_EQ(AnalyticsManager::GetStringValueConfig("missing", "none"), "none");
    EXPECT_FALSE(AnalyticsManager::GetBoolValueConfig("config_inter", true));
}

TEST_F(RemoteConfigTest, BadValueKeepsThePreviousRecordAndBadJsonOnlyItsOwnDefaults) {
    Fetch({R"({"config_baner": "true", "adsConfigStr": "{oops"})"});
    EXPECT_TRUE(config.config_baner);
    EXPECT_TRUE(config.IsBlockAds("test1"));
    EXPECT_EQ(config.GetTimeStartToShowInterstitial(), 60);

    Fetch({R"({"config_baner": "false", "upAppVersion": "soon"})"});
    // "soon" is no integer, so the whole reply is refused, config_baner's readable "false"
    // included.
    EXPECT_TRUE(config.config_baner);
    EXPECT_EQ(CountLogged(LogLevel::Error, "cannot be read"), 2);
}

TEST_F(RemoteConfigTest, FetchGivesUpOnASilentServer) {
    std::promise<void> release;
    const LoopbackServer server([released = release.get_future().share()](const std::string&) {
        released.wait();
        return LoopbackServer::Reply{"{}"};
    });
    Set("remoteConfigUrl: " + server.Url());
    const Object owner;
    RemoteValues& service = Service<RemoteValues>::Get();
    StartTask(owner, service.Configure({.fetchTimeout = std::chrono::milliseconds(100)}));
    const RoutineHandle fetch = StartTask(owner, service.FetchAndActivate());
    // An expectation and not an assertion: the test must go on to release the handler, which would
    // otherwise still be waiting when the server is destroyed.
    EXPECT_TRUE(RunInRealTimeUntil([&] { return !fetch.IsRunning(); }));
    EXPECT_EQ(TakeCaughtErrors(), 1);
    release.set_value();
}

}  // namespace
