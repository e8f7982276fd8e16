/*
 * Drives the ad features through the local ad services, which put up a card on the screen, and
 * checks who gets paid, when an ad may appear and what is recorded. The fixture collects each
 * reward answer in a list and offers helpers that wait, ask for an ad and sit through its card.
 * Tests mostly start the SDK first and then change the remote configuration, since the switches
 * are read when an ad is requested. Real time and game time are told apart throughout, because a
 * card stops the game clock.
 */
#include "game/ads/AdsHelper.h"
#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/scene/Application.h"
#include "host/services/AdCard.h"
#include "host/services/LocalDirectAds.h"
#include "host/services/Service.h"
#include "host/storage/Preferences.h"
#include "host/ui/Button.h"
#include "orvane/sdk/AdsMediationUseNative.h"
#include "orvane/sdk/OrvaneAdsSdk.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "orvane/sdk/RemoteConfig.h"
#include "support/SdkTest.h"

using namespace host;
using namespace Orvane;
using Game::AdsHelper;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AdsTest : public SdkTest {
protected:
    // An answer is added only when the callback runs, so an ad that never answers leaves the list
    // as it was. Cancelling owner cuts the callback off.
    void AskForReward(const std::string& placement = "btn_sellX2") {
        AdsHelper::ShowRewarded(
            owner, [this](bool isEarned) { answers.push_back(isEarned); }, placement);
    }

    void SitThroughCard() {
        // With no card up the condition holds already, so callers may use this after a refused ad
        // too. The 3.1 seconds leave a little room beyond the card's countdown.
        ASSERT_TRUE(RunUntil([] { return !AdCard::IsUp(); }, 3.1));
    }

    // Answers whether an interstitial is shown when asked for after this long, and sits through it.
    bool ShowsInterstitialAfter(double seconds) {
        RunSeconds(seconds);
        const bool isShown = OrvaneAdsSdk::ShowInterstitial("fishing_success");
        EXPECT_EQ(AdCard::IsUp(), isShown);
        SitThroughCard();
        return isShown;
    }

    bool ShowsAppOpenAfter(double seconds) {
        RunSeconds(seconds);
        // Leaving the app and coming back is what asks for an app-open ad; there is no direct
        // call.
        Application::SetPaused(true);
        Application::SetPaused(false);
        const bool isShown = AdCard::IsUp();
        SitThroughCard();
        return isShown;
    }

    CancelSource owner;
    std::vector<bool> answers;
};

TEST_F(AdsTest, RewardedCardPaysOnceAfterItsCountdownAndReportsItsRevenue) {
    Set("mediationAppOpen: ''");
    StartSdk();
    const double start = Time::Now();
    AskForReward();
    RunSeconds(2.9);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Time::Now(), start);
    RunSeconds(5);
    EXPECT_THAT(answers, ElementsAre(true));
    // About 7.9 real seconds have passed, of which the card held the game clock for roughly 3, so
    // a little under 5 are left in game time.
    EXPECT_GT(Time::Now(), start + 4);

    EXPECT_THAT(AnalyticsEvents("ad_complete_rewarded"), SizeIs(1));
    const auto impressions = AnalyticsEvents("ad_impression");
    const auto revenue = Records("attribution.jsonl", "kind", "adRevenue");
    ASSERT_THAT(impressions, SizeIs(1));
    ASSERT_THAT(revenue, SizeIs(1));
    EXPECT_EQ(impressions[0].At("parameters").At("ad_unit_name").AsText(), "local-rewarded");
    EXPECT_GT(revenue[0].At("amount").AsReal(), 0);
    EXPECT_EQ(revenue[0].At("amount").AsReal(), impressions[0].At("parameters").At("value").AsReal());
}

TEST_F(AdsTest, AbandonedFailedAndOrphanedAdsPayNothingAndTheNextOneLoads) {
    StartSdk();
    AskForReward();
    SitThroughCard();
    RunSeconds(1);
    AskForReward();
    RunSeconds(2.5);
    // Closing at 2.5 seconds is before the countdown ends, so the answer is false.
    Tap("AdCard/Close");
    EXPECT_THAT(answers, ElementsAre(true, false));

    RunSeconds(1);
    // A display that fails gives no answer at all, and neither does the cancelled owner further
    // down. That is why the list stays at two entries through both.
    Mediation().FailDisplays(AdFormat::Rewarded);
    AskForReward();
    EXPECT_FALSE(AdCard::IsUp());

    RunSeconds(1);
    AskForReward();
    EXPECT_TRUE(AdCard::IsUp());
    owner.Cancel();
    RunSeconds(4);
    EXPECT_THAT(answers, SizeIs(2));
    EXPECT_TRUE(OrvaneAdsSdk::IsRewardedReady());
}

TEST_F(AdsTest, GameTakesNoInputWhileACardIsUp) {
    int clicks = 0;
    Spawn(R"(
        template: templates/ui/canvas.yaml
        children: [{name: Under, template: templates/ui/button.yaml, components: {KeyBinding: {keys: [F]}}}])")
        .GetComponentInChildren<Button>()
        ->onClick.Add(owner, [&] { ++clicks; });
    StartSdk();
    // F goes down before the card and comes up under it, so neither half of that press may turn
    // into a click afterwards.
    Input::KeyDown(Key::F);
    RunFrames();
    AskForReward();
    Input::KeyUp(Key::F);
    Input::KeyDown(Key::W);
    Input::KeyDown(Key::F);
    Input::KeyUp(Key::F);
    Tap("Under");
    EXPECT_EQ(Input::KeyDirection(), Vec2(0));

    Input::KeyDown(Key::Escape);
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
    Input::KeyUp(Key::Escape);
    RunFrames(2);
    // Escape closes the card early, which counts as not earned, and the game itself never sees the
    // key.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(clicks, 0);

    Tap("Under");
    EXPECT_EQ(clicks, 1);
    // W went down under the card and was not released, so its direction counts again as soon as
    // the card is gone.
    EXPECT_EQ(Input::KeyDirection(), Vec2(0, 1));
}

TEST_F(AdsTest, WithoutTheSdkARewardIsRefusedWithAToast) {
    AskForReward();
    AdsHelper::ShowInterstitial("fishing_success");
    RunSeconds(0.3);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(Showing("Box/Message"));
}

TEST_F(AdsTest, BlockListIsMatchedInLowerCase) {
    StartSdk();
    // Only the placement is turned to lower case, not the list. "btn_sellX2" matches the first
    // entry and is paid without a card, while the capitals in "btn_adsBuyRod" keep that entry from
    // matching anything.
    RemoteConfig::CONFIG().setBlockAds = {"btn_sellx2", "btn_adsBuyRod"};
    AskForReward("btn_sellX2");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(AdCard::IsUp());
    AskForReward("btn_adsBuyRod");
    EXPECT_TRUE(AdCard::IsUp());
}

TEST_F(AdsTest, FreeAdsPayAtOnce) {
    Set("freeAds: true");
    StartSdk();
    AskForReward();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(OrvaneAdsSdk::ShowInterstitial("fishing_success"));
    EXPECT_FALSE(AdCard::IsUp());
}

TEST_F(AdsTest, FreeAdsStillRefuseARewardWhenNoAdIsReady) {
    Set("freeAds: true");
    // A hundred failures keep every load in this test from succeeding, so no rewarded ad is ready
    // when one is asked for.
    Mediation().FailLoads(AdFormat::Rewarded, 100);
    StartSdk();
    AskForReward();
    RunSeconds(0.3);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(Showing("Box/Message"));
}

TEST_F(AdsTest, InterstitialsObeyThePacing) {
    StartSdk();
    // The first interstitial is refused at 56 seconds and allowed at 58.5, the second refused at
    // 29 and allowed at 31. A refused request does not start the wait again.
    EXPECT_FALSE(ShowsInterstitialAfter(56));
    EXPECT_TRUE(ShowsInterstitialAfter(2.5));
    EXPECT_FALSE(ShowsInterstitialAfter(29));
    EXPECT_TRUE(ShowsInterstitialAfter(2));

    // A rewarded ad restarts the wait: 49 seconds and a card after the last interstitial, the
    // request is still refused.
    RunSeconds(20);
    AskForReward();
    SitThroughCard();
    EXPECT_FALSE(ShowsInterstitialAfter(29));
    EXPECT_TRUE(ShowsInterstitialAfter(200));
    EXPECT_FALSE(ShowsInterstitialAfter(21));
    EXPECT_TRUE(ShowsInterstitialAfter(2));

    RemoteConfig::CONFIG().config_inter = false;
    EXPECT_FALSE(ShowsInterstitialAfter(60));
}

TEST_F(AdsTest, AppOpenShowsAtTheStartAndAfterAResumeButNotSoonAfterAnotherAd) {
    OrvaneSdk::InitOnStartup();
    EXPECT_TRUE(RunUntil(AdCard::IsUp, 1));
    SitThroughCard();
    EXPECT_TRUE(ShowsAppOpenAfter(5));
    EXPECT_TRUE(ShowsAppOpenAfter(10));
    // Refused 29 seconds after the last card and allowed at 31, so a refused resume does not
    // restart the wait either.
    EXPECT_FALSE(ShowsAppOpenAfter(29));
    EXPECT_TRUE(ShowsAppOpenAfter(2));
}

TEST_F(AdsTest, FailedLoadsBackOffAndASuccessStartsOver) {
    Set("mediationAppOpen: ''");
    const auto secondsUntilReady = [this](int failures) {
        Mediation().FailLoads(AdFormat::Rewarded, failures);
        const double start = Time::RealNow();
        EXPECT_TRUE(RunUntil(OrvaneAdsSdk::IsRewardedReady, 300));
        // Each try takes loading time of its own, one more than there are failures. Taking that
        // off leaves the pure waiting time.
        return Time::RealNow() - start - (failures + 1) * LocalAdMediation::kLoadSeconds;
    };
    OrvaneSdk::InitOnStartup();
    // The wait doubles from 2 up to a ceiling of 64, so seven failures add up to 190 seconds.
    // After a success the next failure waits 2 again.
    EXPECT_NEAR(secondsUntilReady(7), 2 + 4 + 8 + 16 + 32 + 64 + 64, 0.5);
    AskForReward();
    SitThroughCard();
    EXPECT_NEAR(secondsUntilReady(1), 2, 0.5);
}

TEST_F(AdsTest, BannerAndRectangleShowWhereTheyAreToldAndPayWhileTheyShow) {
    Set("mediationAppOpen: ''");
    StartSdk();
    AdsHelper::ShowBanner();
    // The banner obeys its remote switch and stays away until that is on.
    EXPECT_FALSE(Showing("AdBanner/Ad/Panel"));
    RemoteConfig::CONFIG().config_baner = true;
    AdsHelper::ShowBanner();
    EXPECT_TRUE(OrvaneAdsSdk::ShowMREC("shop", AdsViewPosition::TopRight));
    RunSeconds(31);
    EXPECT_NEAR(Showing("AdBanner/Ad/Panel").value().min.y, 0, 1);
    EXPECT_THAT(Showing("AdRectangle/Ad/Panel").value().Max(), IsNear(Vec2(Screen::Size()), 1.0f));

    OrvaneAdsSdk::HideBanner();
    OrvaneAdsSdk::HideMREC();
    RunSeconds(61);
    EXPECT_FALSE(Showing("Ad/Panel"));
    // Two views give four impressions within 31 seconds, so a view that stays up pays more than
    // once. The 61 seconds after hiding would reveal any payment for a hidden one.
    EXPECT_THAT(AnalyticsEvents("ad_impression"), SizeIs(4));
}

TEST_F(AdsTest, BreakScreenComesTwoSecondsBeforeItsInterstitial) {
    StartSdk();
    // Pacing would refuse an interstitial this soon after the start, so test mode has to be on
    // before the break is asked for.
    RemoteConfig::SetTestMode();
    AdsHelper::ShowInterstitialBreak();
    RunSeconds(1.9);
    EXPECT_TRUE(Showing("AdBreak/Panel"));
    EXPECT_TRUE(RunUntil(AdCard::IsUp, 0.3));
    SitThroughCard();
    EXPECT_FALSE(Showing("AdBreak/Panel"));
}

TEST_F(AdsTest, TestSceneShowsAdsWithoutPacing) {
    Scene::LoadNow("scenes/sdk-test.yaml");
    RunSeconds(1);
    for (const char* button : {"SdkTest/Interstitial", "SdkTest/Rewarded", "SdkTest/Interstitial"}) {
        Tap(button);
        EXPECT_TRUE(AdCard::IsUp()) << button;
        SitThroughCard();
    }
}

TEST_F(AdsTest, NativeAdLoadsOnlyAfterConsentAndReportsItsRevenue) {
    AdsMediationUseNative manager;
    manager.Init();
    RunSeconds(1);
    Tap("AdCard/Decline");
    RunSeconds(1);
    EXPECT_FALSE(manager.IsNativeReady());

    // Consent is remembered, so the refusal has to be removed before Init asks again.
    Preferences::Remove("ads.consent");
    manager.Init();
    RunSeconds(1);
    Tap("AdCard/Agree");
    RunSeconds(1);
    manager.ShowNative({600, 500}, AdPosition::BottomLeft);
    EXPECT_THAT(Showing("Ad/Panel").value().min, IsNear(Vec2(0), 1.0f));
    EXPECT_EQ(AnalyticsEvents("ad_impression").at(0).At("parameters").At("value").AsReal(), 0.0015);
    manager.HideNative();
    RunSeconds(1);
    EXPECT_FALSE(Showing("Ad/Panel"));
    EXPECT_TRUE(manager.IsNativeReady());
}

TEST_F(AdsTest, NativeLoadIsTriedFiveTimesEvenWithoutConsentInformation) {
    auto& service = Service<DirectAds>::As<LocalDirectAds>();
    service.failsConsentRequest = true;
    service.loadFailures = 9;
    AdsMediationUseNative manager;
    manager.Init();
    // Waits grow by 5 seconds. At 49 seconds four tries have failed, leaving 5 of the 9 failures;
    // the fifth comes at 50, and the next minute adds none.
    RunSeconds(5 + 10 + 15 + 19);
    EXPECT_EQ(service.loadFailures, 5);
    RunSeconds(60);
    EXPECT_EQ(service.loadFailures, 4);
}

}  // namespace
