#include "orvane/sdk/RemoteConfig.h"

#include "orvane/sdk/AppUtils.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "support/HostTest.h"

using namespace Orvane;

namespace {

class RemoteConfigTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        host::Time::SimulateCalendar({});
    }

    float GapAfter(int seconds) const {
        OrvaneSdk::timeFirstOpen = AppUtils::CurrentTimeSeconds() - seconds;
        return config.GetTimeBetweenShowInterstitial();
    }

    RemoteConfig config;
};

TEST_F(RemoteConfigTest, InterstitialGapFollowsTheLastThresholdPassed) {
    for (const auto& [age, gap] : {std::pair{60, 60}, {61, 30}, {300, 30}, {301, 22}})
        EXPECT_EQ(GapAfter(age), gap) << age;
    config.adsConfigStr = R"({"listTimeStartToShowInterstitial": [120, 300, 900]})";
    config.DecodeData();
    EXPECT_EQ(config.GetTimeStartToShowInterstitial(), 120);
    EXPECT_EQ(GapAfter(901), 22);
    config.adsConfig.listTimeBetweenShowInterstitial.clear();
    EXPECT_EQ(GapAfter(901), 60);
    RemoteConfig::SetTestMode();
    EXPECT_EQ(GapAfter(901), 0);
    EXPECT_FALSE(config.IsShowAppOpenFirst());
}

TEST_F(RemoteConfigTest, MalformedJsonGivesWayToTheDefaultsAndTheRestHolds) {
    EXPECT_FALSE(config.IsBlockAds("test1"));
    config.config_user_classification = true;
    EXPECT_EQ(config.GetSessionCheckChangeFlow(), 2);
    config.adsConfigStr = R"({"timeStartToShowBanner": 5, "showAppOpenFirst": []})";
    config.user_classification = "{}";
    config.blockAdsStr = " shop , chest";
    config.DecodeData();
    EXPECT_EQ(CountLogged(host::LogLevel::Error, "AdsConfig"), 1);
    EXPECT_EQ(config.GetTimeStartToShowBanner(), 0);
    EXPECT_EQ(config.GetSessionCheckChangeFlow(), 3);
    EXPECT_THAT(config.setBlockAds, testing::ElementsAre("chest", "shop"));
}

TEST_F(RemoteConfigTest, VersionCodeDecidesWhetherABuildIsUp) {
    EXPECT_EQ(AppUtils::ParseVersionCode("1.7", -1), 7);
    EXPECT_EQ(AppUtils::ParseVersionCode("1.7", 3), 7003);
    for (const char* version : {"2.7", "1.7.2", "1", "1.x"})
        EXPECT_FALSE(AppUtils::ParseVersionCode(version, -1)) << version;

    OrvaneSdk::abTestId = 3;
    const int code = AppUtils::GetAppVersion();
    for (const int threshold : {0, code, code + 1}) {
        config.upAppVersion = threshold;
        EXPECT_EQ(config.IsUpAppVersion(), threshold == code) << threshold;
    }
}

}  // namespace
