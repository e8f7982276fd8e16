#include <set>

#include "game/ads/AdsManager.h"
#include "game/ads/SuicaseSpawn.h"
#include "game/data/BaitData.h"
#include "game/data/DataAds.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingController.h"
#include "game/missions/DataMission.h"
#include "game/missions/FactoryMission.h"
#include "game/missions/MissionChain.h"
#include "game/screens/BuffOption.h"
#include "game/screens/BuffView.h"
#include "game/screens/TreasureChestView.h"
#include "host/core/Text.h"
#include "host/core/Time.h"
#include "host/scene/Application.h"
#include "host/services/AdCard.h"
#include "host/storage/Files.h"
#include "host/storage/Json.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using Game::Bait;
using Game::DataPlayer;
using host::Key;
using host::Vec3;

constexpr const char* kLentRod = "Lucky Rod";
// What each local card says, so that the eye can tell them apart.
constexpr const char* kRewardedCard = "Visit Coral Key";
constexpr const char* kAppOpenCard = "Gull Harbour Tackle: bait that bites back";
// The pacing of the shipped remote defaults: none in the first minute, then 30 s apart, and 22 s after five minutes.
constexpr int64_t kInterstitialStart = 60;
constexpr int64_t kLaterStart = 300;
constexpr int64_t kFirstGap = 30;
constexpr int64_t kLaterGap = 22;
// The journal keeps whole seconds.
constexpr int64_t kClockSlack = 1;
constexpr int kMostCasts = 40;
// The story's first step that asks for a fish rare enough for the charm: the lagoon's flounder.
constexpr const char* kCharmChain = "MissionChain_1_5";
constexpr const char* kFlounderStep = "Flounder";
// From the square to the lagoon, round the houses in the way.
constexpr host::Vec2 kWayToTheLagoon[] = {{6, -30}, {0, -30}, {-6, -32}, {-16, -31}};
constexpr float kLagoonYaw = -90;
// How long after a landing the charm's screen may take to come up.
constexpr double kOfferSeconds = 2;
constexpr int kMostLandedWithCharm = 2;

// A player who has unlocked the rod buff takes every offer that an ad can pay for: the rod buff, the suitcase, the
// treasure, doubled sales, rods, bait and the charm, unless the flounder that the charm would bring bites first. Along
// the way it fishes, turns one ad down, watches the interstitials keep their distance, and leaves the game and comes
// back to an app-open ad.
class Offers {
public:
    explicit Offers(Playtest& game) : _game(game), _pilot(game), _angler(game) {}

    void Play() {
        _game.SitThroughAd();
        TakeTheFreeRodBuff();
        PickUpASuitcase(/*isFree=*/true);
        FishUntilAChest();
        TakeTheRodBuffByAd();
        PickUpASuitcase(/*isFree=*/false);
        SellTwice();
        BuyWithAds();
        ComeBackToAnAppOpenAd();
        TakeTheCharmAtTheLagoon();
        CheckThePacing();
        _game.report.Set("placements", host::Value::List(_placements));
        _game.report.Set("cash", DataPlayer::cash());
    }

private:
    void Tap(std::string_view name) {
        _game.SitThroughAd();
        _game.TapWhenReady(name);
        _game.Wait(0.5);
    }

    // Sees the rewarded card through, or turns it down at once.
    void WatchAd(std::string_view placement, bool toTheEnd) {
        _game.WaitUntil("a rewarded ad", [] { return Playtest::Find(kRewardedCard).has_value(); });
        _game.Wait(0.5);
        _game.Shot(toTheEnd ? "rewarded-ad" : "turning-down-an-ad");
        if (!toTheEnd) _game.Tap("AdCard/Close");
        _game.WaitUntil(
            "the ad to end", [] { return !host::AdCard::IsUp(); }, 30);
        _game.Wait(1);
        if (toTheEnd) _placements.emplace_back(placement);
    }

    static Game::BuffOption& RodBuff() {
        return *host::Scene::FindByPath("/HUD/Buffs/RodBuff")->GetComponent<Game::BuffOption>();
    }
    static std::string RodInUse() { return host::Scene::Find<Game::FishingController>()->curRodData()->rodName; }

    void TakeTheFreeRodBuff() {
        _game.Wait(1);
        _game.Shot("rod-buff-offered");
        Tap("RodBuff/Root");
        _game.Shot("rod-buff");
        Tap("Rod/Take");
        Playtest::Expect(RodInUse() == kLentRod, "the lucky rod to be lent for nothing");
        _game.Wait(1);
        _game.Shot("rod-buff-running");
        _placements.emplace_back("btn_rewardRodBuff (free)");
    }

    void TakeTheRodBuffByAd() {
        _game.WaitUntil(
            "the rod buff to be offered again", [] { return !RodBuff().IsCountingDown(); }, 120);
        const std::string own = RodInUse();
        Playtest::Expect(own != kLentRod, "the own rod back after the buff");
        Tap("RodBuff/Root");
        Tap("Rod/Take");
        WatchAd("btn_rewardRodBuff", /*toTheEnd=*/false);
        Playtest::Expect(RodInUse() == own && Playtest::Find("Lucky Rod").has_value(),
                         "a turned-down ad to lend nothing and leave the offer open");
        Tap("Rod/Take");
        WatchAd("btn_rewardRodBuff", /*toTheEnd=*/true);
        Playtest::Expect(RodInUse() == kLentRod, "the lucky rod to be lent for an ad");
    }

    void PickUpASuitcase(bool isFree) {
        const auto spawner = host::Scene::Find<Game::SuicaseSpawn>();
        _game.WaitUntil(
            "a suitcase", [&] { return bool(spawner->spawnedSuitcase); }, 120);
        const host::Vec3 suitcase = spawner->spawnedSuitcase->GetTransform().Position();
        _pilot.LookAt(suitcase, 15);
        _game.Shot("suitcase");
        const int cash = DataPlayer::cash();
        _pilot.GoTo(suitcase, 0.3f);
        _game.WaitUntil("the suitcase's screen", [] { return Playtest::CanTap("Claim"); });
        _game.Shot(isFree ? "suitcase-free" : "suitcase-for-an-ad");
        Tap("Claim");
        if (!isFree) WatchAd("btn_rewardSuicase", /*toTheEnd=*/true);
        _game.Wait(1);
        Playtest::Expect(DataPlayer::cash() > cash && !Playtest::Find("Claim"), "the suitcase's cash to be paid");
        if (isFree) _placements.emplace_back("btn_rewardSuicase (free)");
        _game.report.Set(isFree ? "firstSuitcase" : "secondSuitcase", DataPlayer::cash() - cash);
    }

    // From wherever the suitcase lay, round what stands in the way to the square, where the pier begins, and out along
    // the pier: the beach beside it runs under its deck and into the sea. A suitcase may lie in a dinghy moored by the
    // pier, from which the way back is by water and up the nearest steps.
    void FishUntilAChest() {
        const Vec3 square = Pilot::PositionOf("/GullHarbour/Markers/Square");
        bool isAtThePier = _pilot.WalkRound(square);
        if (_pilot.IsSwimming()) {
            _game.Shot("fallen-in");
            _pilot.ClimbOut();
            isAtThePier = _pilot.WalkRound(square);
        }
        Playtest::Expect(!_pilot.IsSwimming(), "the player to keep out of the sea on the way to the pier");
        Playtest::Expect(isAtThePier, "a way to the pier");
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/PierEnd"));
        const auto fishing = host::Scene::Find<Game::FishingController>();
        for (int cast = 0; cast < kMostCasts; ++cast) {
            _game.SitThroughAd();
            _angler.TakeRod();
            Playtest::Expect(_angler.Cast(), "the bobber to land in water");
            _angler.WaitForBite();
            const bool isChest = fishing->catchChest;
            _angler.Reel();
            // Not WaitForOutcome, which would take a chest's treasure once: this one is taken three times over.
            _game.WaitUntil("the cast to end", [&] { return !fishing->isFishing(); });
            if (_pilot.GetPlayer().state == Game::Player::PlayerState::HoldingFish) ++_landed;
            if (isChest && OpenTheChest()) return;
        }
        throw host::Error("no chest came in {} casts", kMostCasts);
    }

    // Answers false if the chest got away.
    bool OpenTheChest() {
        _game.Wait(1);
        if (!host::Scene::Find<Game::TreasureChestView>()) return false;
        _game.SitThroughAd();
        _game.Shot("treasure");
        Tap("Open");
        _game.Wait(1);
        _game.Shot("treasure-opened");
        const auto chest = host::Scene::Find<Game::TreasureChestView>();
        const int cash = DataPlayer::cash();
        const Bait kind = chest->isCash ? Bait::Empty : chest->bait->bait;
        const int bait = kind == Bait::Empty ? 0 : DataPlayer::baits()[kind];
        Tap("Reward/Triple");
        WatchAd("btn_rewardTreasureX3", /*toTheEnd=*/true);
        const bool isTripled = kind == Bait::Empty
                                   ? DataPlayer::cash() >= cash + 3 * Game::TreasureChestView::kCashFewest
                                   : DataPlayer::baits()[kind] == bait + 3 * Game::TreasureChestView::kBaitAmount;
        Playtest::Expect(isTripled && !host::Scene::Find<Game::TreasureChestView>(),
                         "the treasure to be paid three times over");
        _game.report.Set("treasure", kind == Bait::Empty ? "cash" : std::string(host::EnumName(kind)));
        return true;
    }

    void SellTwice() {
        _game.SitThroughAd();
        _pilot.WalkUpToKeeper("FishMarket");
        Tap("Talk");
        _game.Wait(1);
        _game.PressKey(Key::E);
        _game.Wait(1);
        Tap("Select all");
        const int cash = DataPlayer::cash();
        Tap("Offers/SellTwice");
        WatchAd("btn_sellX2", /*toTheEnd=*/true);
        Playtest::Expect(DataPlayer::cash() > cash && Game::DataFishing::fishCought().empty(),
                         "the catch to be sold for twice its worth");
        _game.SitThroughAd();
        _game.PressKey(Key::Escape);
        _game.Wait(0.6);
    }

    void BuyWithAds() {
        _pilot.WalkUpToKeeper("TackleShop");
        Tap("Talk");
        _game.Wait(1);
        _game.PressKey(Key::E);
        _game.Wait(1);
        Tap("0/3");
        WatchAd("btn_adsBuyRod", /*toTheEnd=*/true);
        Playtest::Expect(Playtest::Find("1/3").has_value(), "an ad to count towards the rod");
        Tap("Tabs/Bait");
        // Two kinds of bait cost an ad; the first in the list is taken.
        const auto adBait = [] { return DataPlayer::baits()[Bait::FishHead] + DataPlayer::baits()[Bait::TruffleWorm]; };
        const int before = adBait();
        Tap("1 ADS");
        WatchAd("btn_adsBuyBait", /*toTheEnd=*/true);
        Playtest::Expect(adBait() == before + 5, "a pack of bait for an ad");
        _game.Shot("bait-for-an-ad");
        Tap("Panel/Close");
    }

    // An app-open ad needs 30 s since the last full-screen one.
    void ComeBackToAnAppOpenAd() {
        _game.SitThroughAd();
        _game.Wait(31);
        host::Application::SetPaused(true);
        _game.Wait(1);
        host::Application::SetPaused(false);
        _game.WaitUntil(
            "an app-open ad", [] { return Playtest::Find(kAppOpenCard).has_value(); }, 5);
        _game.Shot("app-open");
        _game.SitThroughAd();
    }

    static std::string StepOfTheCharmChain() {
        const Game::MissionProgress* progress = Game::DataMission::GetMissionProgressMissionDoing(kCharmChain);
        return progress ? progress->missionStepID : "";
    }

    // The lagoon's chain asks for a flounder after two fish of the lagoon. The second fish of that step brings the
    // charm's offer, taken here for an ad; the charm then brings the flounder on the next cast, and the chain's end
    // takes the charm away again. A flounder may bite by itself before that, which ends the step with no offer.
    void TakeTheCharmAtTheLagoon() {
        _game.SitThroughAd();
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/Square"));
        for (const host::Vec2& point : kWayToTheLagoon) _pilot.GoTo({point.x, 0, point.y}, 1.5f);
        _pilot.WalkInto("/GullHarbour/Markers/Lagoon");
        _game.Wait(1.5);
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/Lagoon"), 0.8f);
        _pilot.Look(kLagoonYaw);

        const auto ads = host::Scene::Find<Game::AdsManager>();
        bool hasCharm = false;
        int landedWithCharm = 0;
        for (int cast = 0; cast < kMostCasts && !Game::DataMission::CheckIdsMissionChainDone(kCharmChain); ++cast) {
            _game.SitThroughAd();
            _angler.TakeRod();
            Playtest::Expect(_angler.Cast(), "the bobber to land in the lagoon");
            _angler.WaitForBite();
            _angler.Reel();
            const size_t bag = Game::DataFishing::fishCought().size();
            _angler.WaitForOutcome();
            if (Game::DataFishing::fishCought().size() > bag) {
                ++_landed;
                if (hasCharm) ++landedWithCharm;
            }
            for (double waited = 0; !hasCharm && waited < kOfferSeconds && !Playtest::CanTap("Charm/Take");
                 waited += Playtest::kFrameSeconds)
                _game.RunFrame();
            if (!hasCharm && Playtest::CanTap("Charm/Take")) {
                _game.Wait(0.5);
                _game.Shot("charm-offered");
                Playtest::Expect(ads->charmbuff && StepOfTheCharmChain() == kFlounderStep,
                                 "the charm to be offered only while the flounder is still wanted");
                Tap("Charm/Take");
                WatchAd("btn_rewardCharmBuff", /*toTheEnd=*/true);
                hasCharm = true;
                Playtest::Expect(!host::Scene::Find<Game::BuffView>(), "the charm's screen to close once it is paid");
            }
        }
        Playtest::Expect(Game::DataMission::CheckIdsMissionChainDone(kCharmChain), "the flounder to be landed");
        if (hasCharm) {
            // The next fish landed, or the one after it if a fish got away in between and so made the charm start over.
            Playtest::Expect(landedWithCharm <= kMostLandedWithCharm, "the charm to bring the flounder at once");
            _game.report.Set("landedWithCharm", landedWithCharm);
        } else {
            // A flounder that bit before the charm's offer ends the step, and with it the offer.
            _game.Wait(kOfferSeconds);
            Playtest::Expect(!Playtest::Find("Charm/Take"), "no charm to be offered once the flounder is landed");
            _game.report.Set("landedWithCharm", "none: the flounder came first");
        }
        Playtest::Expect(!ads->charmbuff, "the chain's end to take the charm away");
        _game.Wait(3);  // The chain's rewards fly off the screen.
        _game.Shot("charm-done");
    }

    // By the analytics journal: no interstitial in the first minute, and each kept apart from the full-screen ad
    // before it.
    void CheckThePacing() {
        const std::string journal = host::Files::Read(host::Files::DataFolder() / "analytics.jsonl").value_or("");
        const int64_t firstOpen = Orvane::OrvaneSdk::timeFirstOpen;
        std::optional<int64_t> lastFullScreen;
        int interstitials = 0;
        for (const std::string_view line : host::Split(journal, '\n')) {
            if (line.empty()) continue;
            const host::Value record = host::ParseJson(line);
            const std::string event = record.At("event").AsText();
            const int64_t time = record.At("time").AsInteger();
            if (event == "ad_show_interstitial") {
                ++interstitials;
                const int64_t sinceStart = time - firstOpen;
                const int64_t gap = sinceStart > kLaterStart ? kLaterGap : kFirstGap;
                Playtest::Expect(sinceStart + kClockSlack >= kInterstitialStart, "no interstitial in the first minute");
                Playtest::Expect(!lastFullScreen || time - *lastFullScreen + kClockSlack >= gap,
                                 "interstitials to keep their distance from the last full-screen ad");
            }
            if (event == "ad_show_interstitial" || event == "ad_show_rewarded") lastFullScreen = time;
        }
        Playtest::Expect(interstitials > 0 && interstitials < _landed,
                         "some landings, not all, to bring an interstitial");
        _game.report.Set("landed", _landed);
        _game.report.Set("interstitials", interstitials);
    }

    Playtest& _game;
    Pilot _pilot;
    Angler _angler;
    int _landed = 0;
    std::vector<host::Value> _placements;
};

// A player who has the rod, whose tutorial unlocked the rod buff and the suitcase on an earlier day, and who took the
// free charm then too. The story has come as far as the lagoon, which is out of the way until the end; the rest of it
// stays aside, since its rewards would change the sums that are checked here.
void UnlockTheOffers() {
    GiveTheRod();
    std::set<std::string> waiting{kCharmChain};
    for (const auto& chain : Game::FactoryMission::missionChainConfigs()) {
        const auto isWaiting = [&](const std::string& id) { return waiting.contains(id); };
        if (waiting.contains(chain->idChain) || std::ranges::any_of(chain->GetListIdMissionDoneToActive(), isWaiting)) {
            waiting.insert(chain->idChain);
        } else {
            Game::DataMission::SetMissionChainDone(chain->idChain);
        }
    }
    Game::DataAds::rodBuffActive() = true;
    Game::DataAds::freeCharmBuff() = false;
}

const Scenario kOffers("offers", [](Playtest& game) { Offers(game).Play(); }, {.prepare = UnlockTheOffers});

}  // namespace
}  // namespace playtest
