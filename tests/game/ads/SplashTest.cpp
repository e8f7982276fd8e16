/*
 * Runs the splash scene and the SDK's start-up, then a rewarded ad card in the middle of play. The
 * splash tests let the scene run and read what start-up left in the preferences, the log and the
 * active scene, where build index 0 is the splash and 1 the game.
 */
#include "game/ads/AdsHelper.h"
#include "game/ads/LogHelper.h"
#include "host/input/Input.h"
#include "host/net/Http.h"
#include "host/services/AdCard.h"
#include "host/storage/Preferences.h"
#include "orvane/sdk/OrvaneLog.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "support/GameTest.h"
#include "support/SdkTest.h"

using namespace host;
using namespace Orvane;

namespace {

using SplashTest = SdkTest;

TEST_F(SplashTest, ShippedSettingsReachTheGameWithoutAnyRequest) {
    Scene::LoadNow("scenes/splash.yaml");
    int requests = 0;
    // The condition also does work whenever it is polled: it logs an event and adds up the pending
    // requests, so a request that is gone again by the end of the test is still counted.
    const auto isInGame = [&] {
        Game::LogHelper::LogEventUnlockMap("CoralKey");
        requests += Http::PendingCount();
        return Scene::Active().buildIndex == 1;
    };
    // Together the two waits pin the change of scene to between 2.9 and 3.9 seconds.
    EXPECT_FALSE(RunUntil(isInGame, 2.9));
    EXPECT_TRUE(RunUntil(isInGame, 1));
    EXPECT_FALSE(AdCard::IsUp());
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(OrvaneLog::Instance()->PendingCount(), 0u);
    EXPECT_EQ(Preferences::GetText("pref_time_first_open"), "1700000000");
    EXPECT_THAT(Preferences::GetText(OrvaneLog::CLIENT_ID), testing::MatchesRegex("[a-z0-9]{24}"));
}

TEST_F(SplashTest, FirstStartTimeIsKept) {
    // Stored before StartSdk, so start-up has to read this value back instead of writing the
    // current time over it.
    Preferences::SetText("pref_time_first_open", "1600000000");
    StartSdk();
    EXPECT_EQ(OrvaneSdk::timeFirstOpen, 1'600'000'000);
}

TEST_F(SplashTest, WithoutAnAttributionTokenTheSplashStays) {
    // The setting has to change before the scene loads, because the splash starts the SDK with it.
    Set("attributionAppToken: ''");
    Scene::LoadNow("scenes/splash.yaml");
    RunSeconds(10);
    EXPECT_EQ(TakeCaughtErrors(), 1);
    EXPECT_EQ(Scene::Active().buildIndex, 0);
    EXPECT_TRUE(OrvaneLog::Instance());
    EXPECT_FALSE(OrvaneSdk::isInitialized);
    EXPECT_THAT(AnalyticsEvents("login"), testing::IsEmpty());
}

using AdInGameTest = GameTest;

TEST_F(AdInGameTest, JumpHangsBehindTheCardAndEndsAfterIt) {
    OrvaneSdk::InitOnStartup();
    StartGame();
    RunSeconds(3);
    const Vec3 ground = PlayerPosition();
    // The card comes up 0.2 s into the jump. If the game ran on behind it, the player would have
    // landed long before the height check 2.9 s later.
    Input::KeyDown(Key::Space);
    RunSeconds(0.2);
    Game::AdsHelper::ShowRewarded(
        *player, [](bool) {}, "btn_sellX2");
    // W is pressed and released while the card is up. The last check compares the whole position
    // with the starting point, so a step taken behind the card would fail it too.
    Input::KeyDown(Key::W);
    RunSeconds(2.9);
    EXPECT_GT(PlayerPosition().y, ground.y + 0.3f);
    Input::KeyUp(Key::W);
    RunSeconds(3);
    EXPECT_THAT(PlayerPosition(), IsNear(ground, 0.1f));
}

}  // namespace
