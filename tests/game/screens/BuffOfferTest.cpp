/*
 * Plays through the offers that lend the player a rod or a charm, from the button on the HUD to
 * the end of the loan. Begin starts the game and the ads; the helpers then open an offer, take it
 * with or without watching an ad, and read the rod in use, the countdown and the charm's glow. A
 * first use is free and later rod loans cost an ad, so the order of steps within a test matters.
 * The rod's loan runs on a clock, while the charm's lasts until the mission ends.
 */
#include "game/ads/AdsManager.h"
#include "game/data/DataAds.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "game/data/FishData.h"
#include "game/data/FishingRodData.h"
#include "game/data/FishingZone.h"
#include "game/fishing/FishingController.h"
#include "game/missions/MissionCompletionCondition.h"
#include "game/missions/MissionStepData.h"
#include "game/screens/BuffOption.h"
#include "game/screens/BuffView.h"
#include "game/tutorial/TutorialManager.h"
#include "host/render/Sprite.h"
#include "host/services/AdCard.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

constexpr const char* kLentRod = "Lucky Rod";

class BuffOfferTest : public GameTest {
protected:
    // A player who has already unlocked the rod buff, with the ads running.
    void Begin() {
        // Set before the start, so that the button is already on offer when the HUD comes up.
        DataAds::rodBuffActive() = true;
        StartGame();
        Orvane::OrvaneSdk::InitOnStartup();
        // Gives the ads time to start. An ad card still up after that would cover the buttons and
        // take the taps meant for them.
        RunSeconds(3);
        ASSERT_FALSE(AdCard::IsUp());
    }

    static BuffOption& Rod() { return *At("/HUD/Buffs/RodBuff").GetComponent<BuffOption>(); }
    static BuffOption& Charm() { return *At("/HUD/Buffs/CharmBuff").GetComponent<BuffOption>(); }
    static FishingController& Fishing() { return *Scene::Find<FishingController>(); }
    static std::string RodInUse() { return Fishing().curRodData()->rodName; }
    static std::string Countdown() { return At("/HUD/Buffs/RodBuff/Root/Count").GetComponent<Text>()->GetText(); }
    static bool CharmGlows() { return Fishing().GetTransform().FindDescendant("Charm")->GetObject().IsActive(); }
    static Ref<BuffView> View() { return Scene::Find<BuffView>(); }
    // The mark on the Take button is how the player tells an offer that costs an ad from a free
    // one.
    static bool ShowsAdMark(std::string_view panel) {
        return Scene::FindByPath(fmt::format("/ViewContainer/BuffView/Panel/Body/{}/Take/Ad", panel))->IsActive();
    }

    void OpenRodOffer() {
        Tap("RodBuff/Root");
        // A failed ASSERT in a helper returns from the helper only; the test itself goes on, so
        // look at the first failure reported.
        ASSERT_TRUE(RunUntil([] { return View() && IsShowing("Lucky Rod"); }, 3));
        // The screen is still opening when its text first appears, and the buttons are tapped
        // after it has settled.
        RunSeconds(0.5);
    }
    // Watches the ad to the end, or closes it at once.
    void TakeWithAd(std::string_view panel, bool watches) {
        Tap(fmt::format("{}/Take", panel));
        ASSERT_TRUE(RunUntil(AdCard::IsUp));
        RunSeconds(0.5);
        if (!watches) Tap("AdCard/Close");
        // Covers both ways out: a closed card goes at once, a watched one when the ad has run, for
        // which 30 seconds are allowed.
        ASSERT_TRUE(RunUntil([] { return !AdCard::IsUp(); }, 30));
        RunSeconds(1);
    }
};

// The lesson's hole lies over the button, and a tap on it must end the lesson, or its mask would keep the buff's screen
// from the player.
TEST_F(BuffOfferTest, TheLessonOnTheRodBuffEndsWithATapOnItsButton) {
    Begin();
    TutorialManager& tutorial = *TutorialManager::instance();
    tutorial.PlayTutorialActiveBuff();
    // A step can be current before its hole is open, so both are awaited before the target is
    // read.
    ASSERT_TRUE(RunUntil([&] { return tutorial.CurrentStep() && tutorial.OpenTarget(); }, 3));
    EXPECT_EQ(tutorial.OpenTarget()->GetObject().Name(), "Root");
    RunSeconds(1);
    Tap("RodBuff/Root");
    ASSERT_TRUE(RunUntil([] { return View() && IsShowing("Lucky Rod"); }, 3));
    EXPECT_FALSE(tutorial.CurrentStep());
    RunSeconds(0.5);
    // Taking the rod proves that the lesson's mask is gone and the offer's buttons can be reached.
    Tap("Rod/Take");
    EXPECT_EQ(RodInUse(), kLentRod);
}

TEST_F(BuffOfferTest, TheRodBuffIsFreeOnceThenCostsAnAdAndGivesTheOwnRodBack) {
    Begin();
    const std::string own = RodInUse();
    OpenRodOffer();
    EXPECT_FALSE(ShowsAdMark("Rod"));
    Tap("Rod/Take");
    EXPECT_EQ(RodInUse(), kLentRod);
    // The loan lasts 90 seconds and has begun by the time the label is read, hence 01:29.
    EXPECT_EQ(Countdown(), "01:29");
    EXPECT_FALSE(DataAds::freeRodBuff());
    EXPECT_EQ(DataPlayer::currentRodData(), own) << "a lent rod is never saved";
    RunSeconds(1);
    EXPECT_FALSE(View()) << "a free offer closes its screen";
    EXPECT_TRUE(Rod().isActive && Rod().IsCountingDown());

    // 1 + 88.9 seconds is just short of 90, where the label still reads 00:00. Another 0.2 passes
    // 90 and empties it.
    RunSeconds(88.9);
    EXPECT_EQ(Countdown(), "00:00");
    RunSeconds(0.2);
    EXPECT_EQ(Countdown(), "");
    // The label empties before the rod goes back: the lent rod stays in use for a moment longer
    // and is swapped within the next second.
    EXPECT_EQ(RodInUse(), kLentRod);
    RunSeconds(1);
    EXPECT_EQ(RodInUse(), own);
    EXPECT_FALSE(Rod().IsCountingDown());

    OpenRodOffer();
    EXPECT_TRUE(ShowsAdMark("Rod"));
    TakeWithAd("Rod", /*watches=*/false);
    EXPECT_TRUE(View()) << "a refused ad leaves the offer open";
    EXPECT_EQ(RodInUse(), own);
    // The second try uses the offer that is still open from the refused one, so the refusal must
    // have left its button working.
    TakeWithAd("Rod", /*watches=*/true);
    EXPECT_FALSE(View());
    EXPECT_EQ(RodInUse(), kLentRod);
}

TEST_F(BuffOfferTest, TheRodBuffEndsWithTheRodThatIsSavedThen) {
    Begin();
    OpenRodOffer();
    Tap("Rod/Take");
    const auto bought = FactoryRod::fishingRodConfig().at(1);
    DataPlayer::currentRodData() = bought->rodName;  // As a purchase or the bag leaves it.
    // 92 seconds cover the 90 of the loan and the short delay before the rod is handed back.
    RunSeconds(92);
    // The rod that comes back is the one saved at the end, not the one in use when the loan began,
    // or a rod bought meanwhile would be dropped.
    EXPECT_EQ(Fishing().curRodData(), bought);
    EXPECT_EQ(Fishing().rodData, bought);
}

TEST_F(BuffOfferTest, TheCharmIsFreeOnceAndLastsUntilTheMissionEnds) {
    Begin();
    // Puts the charm on offer directly instead of playing up to the point where the game would do
    // so.
    Scene::Find<AdsManager>()->BuffCharmActive();
    RunFrames();
    Tap("CharmBuff/Root");
    ASSERT_TRUE(RunUntil([] { return View() && IsShowing("Lucky Charm"); }, 3));
    RunSeconds(0.5);
    EXPECT_FALSE(ShowsAdMark("Charm"));
    Tap("Charm/Take");
    EXPECT_TRUE(CharmGlows());
    EXPECT_FALSE(DataAds::freeCharmBuff());
    EXPECT_FALSE(At("/HUD/Buffs/CharmBuff/Root").IsActive()) << "a charm in use is not offered again";

    // No frame is run after the event, so the charm must be taken away while it is being handled.
    // The button stays hidden, as the offer does not return with the mission's end.
    Kivro::StaticBus<Event_Mission_Complete>::Post();
    EXPECT_FALSE(Scene::Find<AdsManager>()->charmbuff);
    EXPECT_FALSE(CharmGlows());
    EXPECT_FALSE(At("/HUD/Buffs/CharmBuff/Root").IsActive());
}

TEST_F(BuffOfferTest, TheCharmShowsTheFishOfItsStep) {
    Begin();
    const std::shared_ptr<FishData> flounder = FactoryFish::fishConfigs().at(5);
    // Species and rarity are filled in for each kind, so only the kind can decide which of them
    // the offer uses.
    auto step = [&](MissionConditionEnum kind) {
        auto data = std::make_shared<MissionStepData>();
        MissionCompletionCondition& first = data->conditionMissionCompletion.emplace_back();
        first.missionConditionEnum = kind;
        first.fishType.fishData = flounder;
        first.fishRarity.fishRarity = FishRarity::Legendary;
        return data;
    };
    const auto species = step(MissionConditionEnum::FishType);
    const auto rarity = step(MissionConditionEnum::FishRarity);
    const auto other = step(MissionConditionEnum::FishAmount);
    Scene::Find<AdsManager>()->BuffCharmActive();

    Charm().OpenViewBuff(species.get());
    ASSERT_TRUE(RunUntil([] { return bool(View()); }, 3));
    RunSeconds(0.5);
    const Image& fish = *At("/ViewContainer/BuffView/Panel/Body/Charm/Picture/Fish").GetComponent<Image>();
    EXPECT_TRUE(fish.GetObject().IsActive());
    EXPECT_EQ(fish.GetSprite(), flounder->sprite);
    EXPECT_EQ(Charm().previewImage(), flounder->sprite);

    // The step asks for a Legendary fish, yet the picture is that of an Epic one from the current
    // fishing zone.
    Charm().OpenViewBuff(rarity.get());
    RunSeconds(0.6);
    const std::shared_ptr<Sprite> epic = Charm().previewImage();
    ASSERT_TRUE(epic);
    // Sprite and rarity have to match on the same fish; otherwise a picture from one and a rarity
    // from another would pass.
    const auto isTheEpic = [&](const auto& fish) { return fish->sprite == epic && fish->rality == FishRarity::Epic; };
    EXPECT_TRUE(std::ranges::any_of(Fishing().fishingZone()->listFishs(), isTheEpic));

    // This step also carries a species and a rarity, but its kind uses neither, so the picture
    // from the offer before must be cleared.
    Charm().OpenViewBuff(other.get());
    RunSeconds(0.6);
    EXPECT_FALSE(Charm().previewImage());
    EXPECT_FALSE(Rod().previewImage());
}

}  // namespace
