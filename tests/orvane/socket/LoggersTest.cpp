/*
 * Sends events through OrvaneLogger and checks what the analytics and attribution loggers each
 * make of them, by reading the records those services leave behind. Parameters travel as one flat
 * list of alternating names and values, and each logger converts the values in its own way.
 */
#include "host/services/Attribution.h"
#include "host/services/Service.h"
#include "host/storage/Json.h"
#include "orvane/socket/AnalyticsLogger.h"
#include "orvane/socket/AttributionLogger.h"
#include "orvane/socket/OrvaneLogger.h"
#include "support/SdkTest.h"

using namespace host;
using namespace Orvane;
using testing::SizeIs;

namespace {

class LoggersTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Service<Attribution>::Get().Start({.appToken = "test"});
        Spawn(R"(
            name: Loggers
            components:
              AnalyticsLogger: {}
              AttributionLogger: {eventToTokens: {fish_done: tok123}}
              OrvaneLogger: {}
        )");
    }
};

TEST_F(LoggersTest, FanOutReachesEachLoggerInItsOwnTerms) {
    OrvaneLogger& logger = *OrvaneLogger::Instance();
    // These are the two receiving loggers; OrvaneLogger does not count itself.
    EXPECT_EQ(logger.LoggerCount(), 2u);

    logger.Log("fish_done", {std::string("fish"), std::string("eel"), std::string("weight"), 2.5, std::string("count"),
                             int64_t{3}, std::string("rare"), true});
    // A name without a value: the event still goes out to analytics, with no parameters.
    logger.Log("fish_fail", {std::string("fish")});
    logger.LogAdRevenue("local", 0.5, "USD", {std::string("unit"), std::string("banner")});
    EXPECT_EQ(CountLogged(LogLevel::Info, R"(OrvaneLogger: eventName=fish_done, params=["fish","eel","weight",2.5)"),
              1);

    const std::vector<Value> done = AnalyticsEvents("fish_done");
    ASSERT_THAT(done, SizeIs(1));
    // Numbers stay numbers, while true becomes the text "True".
    EXPECT_EQ(WriteJson(done[0].At("parameters")), R"({"fish":"eel","weight":2.5,"count":3,"rare":"True"})");
    const std::vector<Value> failed = AnalyticsEvents("fish_fail");
    ASSERT_THAT(failed, SizeIs(1));
    EXPECT_EQ(WriteJson(failed[0].At("parameters")), "{}");

    // Only fish_done has a token in eventToTokens, so fish_fail leaves no record here. Values
    // arrive as text, so 2.5 is "2.5".
    const std::vector<Value> tracked = Records("attribution.jsonl", "kind", "event");
    ASSERT_THAT(tracked, SizeIs(1));
    EXPECT_EQ(tracked[0].At("token").AsText(), "tok123");
    EXPECT_EQ(tracked[0].At("parameters").At("weight").AsText(), "2.5");
    const std::vector<Value> revenue = Records("attribution.jsonl", "kind", "adRevenue");
    ASSERT_THAT(revenue, SizeIs(1));
    EXPECT_EQ(revenue[0].At("amount").AsReal(), 0.5);
    EXPECT_EQ(revenue[0].At("parameters").At("unit").AsText(), "banner");
}

}  // namespace
