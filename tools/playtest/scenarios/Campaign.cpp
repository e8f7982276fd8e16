#include "game/battle/FishingBattleControl.h"
#include "game/boats/BoatManager.h"
#include "game/boats/BoatObjectManager.h"
#include "game/data/DataAds.h"
#include "game/data/DataBoat.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/DisplayNames.h"
#include "game/data/FactoryBoat.h"
#include "game/missions/DataMission.h"
#include "game/missions/FactoryMission.h"
#include "game/missions/ItemCollectionMinigame.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/player/CharacterCamera.h"
#include "game/screens/InventoryFishOptionItem.h"
#include "game/screens/TreasureChestView.h"
#include "game/tutorial/TutorialChain.h"
#include "game/tutorial/TutorialManager.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "host/ui/RectTransform.h"
#include "kivro/view/ViewContainer.h"
#include "playtest/Angler.h"
#include "playtest/Ledger.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"
#include "playtest/Story.h"
#include "playtest/Talker.h"
#include "playtest/Unblocker.h"

namespace playtest {
namespace {

using Game::DataMission;
using host::Key;
using host::Vec3;

constexpr int kMostTurns = 200;
// A step's end comes a moment after what ended it.
constexpr double kStepEnds = 3;
constexpr int kMostCatchesForAStep = 40;
// Fish are sold before the bag gets heavy, and the rod bought once the purse holds its price.
constexpr size_t kFullBag = 12;
constexpr int kBambooRodPrice = 250;
constexpr int kCheapestBaitPrice = 20;
constexpr double kSharkLeap = 6;
// Seconds at the oars, from one island to the next, with room for backing off a pier or two.
constexpr double kLongestVoyage = 240;
// A boat this near where it is steered for, as seen from above, is there.
constexpr float kThere = 6;
// A walk that slips into the sea is set out on again from the beach, but not for ever.
constexpr int kMostFalls = 3;
// The way in to an island's beach beside its jetty, clear of the piers, in the island's own coordinates.
struct Landing {
    std::string_view island;
    std::vector<host::Vec2> seaWay;
    // Where the player wades ashore; the island's hub when empty.
    std::string_view ashore;
};
const Landing kLandings[] = {
    {"GullHarbour", {{30, 70}, {-2, 32}}, "Beachgoer"},
    {"CoralKey", {{-80, -25}, {-16, -14}}, ""},
    {"EmberIsle", {{-40, -110}, {-32, -62}}, ""},
};

// A way from an island's hub to a place, as its paths run between houses, in the island's own coordinates. A place is
// named by its marker, with its island before a slash unless that is Gull Harbour.
struct Route {
    std::string_view place;
    std::vector<host::Vec2> via;
};
struct Hub {
    std::string_view island;
    host::Vec2 at;
};
const Hub kHubs[] = {{"GullHarbour", {13.5f, -25}}, {"CoralKey", {2, 0}}, {"EmberIsle", {-22, -50}}};
const Route kRoutes[] = {
    {"Spawn", {{14, -3}}},
    {"Harbourmaster", {{14, -3}}},
    {"PierEnd", {{14, -3}, {14, 20}}},
    {"Square", {}},
    {"Lagoon", {{6, -30}, {0, -30}, {-6, -32}, {-16, -31}}},
    {"Grandmother", {{6, -30}, {0, -30}, {-6, -32}, {-16, -31}}},
    {"Beachgoer", {{6, -22}, {-6, -14}, {-14, -2}, {-15.5f, 14}}},
    {"LighthouseKeeper", {{6, -22}, {-6, -14}, {-14, -2}, {-15.5f, 14}, {-14.5f, 30}, {-14, 42}, {-19, 51}, {-14, 58}}},
    {"BoatLaunch", {{20, -24}, {32, -20}, {42, -16}, {48, -13}, {48, 0}}},
    // Where the storm threw the lighthouse's lens.
    {"Shard1", {{6, -22}, {-6, -14}, {-13, -4}, {-26, 0}, {-38, 8}, {-41, 18}}},
    {"Shard2", {{6, -30}, {0, -30}, {-6, -32}, {-16, -31}, {-22, -40}, {-32, -53}, {-46, -52}}},
    {"Shard3", {{20, -24}, {32, -20}, {42, -16}, {48, -13}, {58, -11}}},
    {"Shard4", {{14, -34}, {10, -46}, {5, -60}}},
    {"Shard5",
     {{6, -22}, {-6, -14}, {-14, -2}, {-15.5f, 14}, {-14.5f, 30}, {-14, 42}, {-19, 51}, {-19, 62}, {-18, 69}}},
    // Coral Key, from the root of its long jetty.
    {"CoralKey/Arrival", {{-40, 0}, {-58, 0}}},
    {"CoralKey/SharkLookout", {{-40, 0}, {-56, 0}}},
    {"CoralKey/Islander", {{6, 2}}},
    {"CoralKey/FishMarketKeeper", {{6, 2}}},
    {"CoralKey/Rival", {{5, 0}, {1, -21}, {-22, -39}, {-33, -42}, {-55, -42}}},
    {"CoralKey/BattleSpot", {{5, 0}, {1, -21}, {-22, -39}, {-33, -42}, {-55, -42}}},
    // Ember Isle, from the root of its jetty.
    {"EmberIsle/Arrival", {{-22, -70}, {-22, -87}}},
    {"EmberIsle/Hermit", {}},
    {"EmberIsle/FishMarketKeeper", {}},
};
// Open water beyond the end of Gull Harbour's long pier.
constexpr host::Vec2 kPastThePier = {14, 45};
constexpr std::string_view kShards[] = {"Shard4", "Shard3", "Shard2", "Shard1", "Shard5"};

// The whole story from a new player's first step: every main chain and every side chain, played with fingers and
// keys. It reads where the story stands before each move, so it carries on a story under way.
class Campaign {
public:
    explicit Campaign(Playtest& game)
        : _game(game), _pilot(game), _angler(game), _talker(game, _pilot), _unblocker(game, _angler) {
        // What the story has given so far is printed as it changes, for whoever kills the game to see what it lost.
        _game.afterFrame = [this] { _ledger.Update(); };
        // A story under way starts where it was left: at the island's spawn, out on its jetty.
        const std::string& island = Game::DataPlayer::island();
        if (island == "Coral Key") _where = RouteTo("CoralKey/Arrival").place;
        if (island == "Ember Isle") _where = RouteTo("EmberIsle/Arrival").place;
    }

    ~Campaign() { _game.afterFrame = nullptr; }

    // To the story's end or, if one is named, to the end of that chain.
    void Play(std::string_view lastChain = {}) {
        const auto isFarEnough = [lastChain] {
            return lastChain.empty() ? IsStoryDone() : DataMission::CheckIdsMissionChainDone(lastChain);
        };
        // The spawn away from home is on the island's jetty, whose end is a few steps along it.
        if (_where != "Spawn") Walk(Pilot::PositionOf(Marker(_where)));
        for (int turn = 0; turn < kMostTurns && !isFarEnough(); ++turn) {
            if (Unblocker::IsInterrupted()) _unblocker.Unblock();
            const auto [chain, step] = NextStep();
            Playtest::Expect(!chain.empty(), "a chain under way");
            PlayStep(chain, step);
            // A step that is not over yet is played again, as a player tries once more.
            for (double waited = 0; waited < kStepEnds && CurrentStep(chain) == step; waited += Playtest::kFrameSeconds)
                _game.RunFrame();
        }
        Playtest::Expect(isFarEnough(), lastChain.empty() ? "the story to end" : "the chain to end");
        host::Value done = host::Value::List();
        for (const std::string& id : DataMission::GetIDsMissionDone()) done.Append(id);
        _game.report.Set("chainsDone", done);
        _game.report.Set("gameMinutes", static_cast<int>(host::Time::Now() / 60));
    }

private:
    using Step = std::pair<std::string, std::string>;

    static bool IsStoryDone() {
        return std::ranges::all_of(Game::FactoryMission::missionChainConfigs(), [](const auto& chain) {
            return DataMission::CheckIdsMissionChainDone(chain->idChain);
        });
    }

    static std::string CurrentStep(const std::string& chain) {
        const Game::MissionProgress* progress = DataMission::GetMissionProgressMissionDoing(chain);
        return progress ? progress->missionStepID : "";
    }

    static bool IsSideChain(std::string_view chain) { return chain.starts_with("MissionChain_2_"); }
    // Steps that a side chain takes on by itself while the main chain is played.
    static bool IsCatch(std::string_view step) { return step == "Perch" || step == "DayCatch" || step == "ShoalFish"; }

    // A side chain's people live on one island.
    static std::string_view IslandOfSideChain(std::string_view chain) {
        if (chain == "MissionChain_2_3") return "CoralKey";
        if (chain == "MissionChain_2_4") return "EmberIsle";
        return "GullHarbour";
    }

    // Steps that take the player to another island.
    static bool IsVoyage(std::string_view step) { return step == "Buoy" || step == "Arrive" || step == "Farewell"; }

    // A side chain's talk first, while its person is near. Its catches come along with the main chain's, and are
    // fished for by themselves before a voyage would leave their island, or once the main chains are over.
    Step NextStep() const {
        std::vector<Step> running;
        for (const std::string& chain : DataMission::GetIDsMissionDoing())
            running.emplace_back(chain, CurrentStep(chain));
        const auto isSideHere = [&](const Step& side) {
            return IsSideChain(side.first) && IslandOfSideChain(side.first) == IslandOf(_where);
        };
        for (const Step& side : running) {
            if (isSideHere(side) && !IsCatch(side.second)) return side;
        }
        const auto main = std::ranges::find_if(running, [](const Step& step) { return !IsSideChain(step.first); });
        if (main != running.end() && !IsVoyage(main->second)) return *main;
        for (const Step& side : running) {
            if (isSideHere(side)) return side;
        }
        if (main != running.end()) return *main;
        return running.empty() ? Step{} : running.front();
    }

    void PlayStep(const std::string& chain, const std::string& step) {
        const std::string key = chain.substr(std::string_view("MissionChain_").size()) + "/" + step;
        if (key == "1_1/MeetHarbourmaster") return TakeUpOffer("Harbourmaster");
        if (key == "1_1/PierEnd") return WalkIntoTheRing("PierEnd", 0);
        if (key == "1_2/MeetFishmonger") return TalkToKeeper("FishMarket");
        if (key == "1_2/SellThem") return SellTheCatch();
        if (key == "1_3/BuyBait" || key == "1_3/EquipBait" || key == "2_2/BuyAndEquip")
            return TalkToKeeper("TackleShop");
        if (key == "1_4/EarnCoins") return EarnAtTheMarket();
        if (key == "1_4/BuyRod") return BuyTheBambooRod();
        if (key == "1_5/FindLagoon") return WalkIntoTheRing("Lagoon", -90);
        if (key == "1_5/LagoonFish" || key == "1_5/Flounder") return FishAt("Lagoon", -90);
        if (key == "1_6/Shards") return FindTheShards();
        if (key == "1_6/Repair") return RepairTheLighthouse();
        if (key == "1_7/Offer") return TakeUpOffer("LighthouseKeeper");
        if (key == "1_8/BuyBoat") return TalkToKeeper("Boatyard");
        if (key == "1_8/Launch") return ChooseABoat(), WalkIntoTheRing("BoatLaunch", 90);
        if (key == "1_8/Buoy") return SailToTheBuoy();
        if (key == "1_9/Arrive") return LandAt("CoralKey/Arrival");
        if (key == "1_9/ReefSpecies" || key == "1_9/FirstEpic") return FishAt("CoralKey/Arrival", -90);
        if (key == "1_10/Battle") return BeatTheRival();
        if (key == "1_10/Prize") return TakeThePrize();
        if (key == "1_11/SeeTheLeap") return WatchTheShark();
        if (key == "1_11/LandTheShark") return FishAt("CoralKey/Arrival", -90);
        if (key == "1_12/Arrive") return SailForEmberIsle();
        if (key == "1_12/Legendary" || key == "2_4/ShoalFish") return FishAt("EmberIsle/Arrival", 180);
        if (key == "1_12/Farewell") return SailHome();
        if (key == "2_1/Offer" || key == "2_1/Supper") return TakeUpOffer("Grandmother");
        if (key == "2_3/Offer" || key == "2_3/Thanks") return TakeUpOffer("CoralKey/Islander");
        if (key == "2_3/Sell") return SellAtTheMarketHere(4);
        if (key == "2_4/Offer" || key == "2_4/Chest") return TakeUpOffer("EmberIsle/Hermit");
        if (key == "2_2/Offer" || key == "2_2/Report") return TakeUpOffer("Beachgoer");
        if (StepCounts(chain, step, Game::MissionConditionEnum::FishAmount)) return FishAt("PierEnd", 0);
        throw host::Error("no way to play {}", key);
    }

    // A step that counts fish, of some kind, at some time, is played at the pier's end, which has them all.
    static bool StepCounts(const std::string& chain, const std::string& step, Game::MissionConditionEnum condition) {
        const auto data = Game::FactoryMission::GetMissionChainByID(chain)->GetMissionDataByMissionID(step);
        return data && data->HasCondition(condition);
    }

    // Walking -------------------------------------------------------------------------------------------------------

    static const Route& RouteTo(std::string_view place) {
        const auto route = std::ranges::find(kRoutes, place, &Route::place);
        if (route == std::end(kRoutes)) throw host::Error("no way to {}", place);
        return *route;
    }

    static std::string_view IslandOf(std::string_view place) {
        if (place == kOffTheBoat) return "";
        const size_t slash = place.find('/');
        return slash == std::string_view::npos ? "GullHarbour" : place.substr(0, slash);
    }

    // A point of an island's own coordinates.
    static Vec3 OnIsland(std::string_view island, host::Vec2 point) {
        return Pilot::PositionOf(fmt::format("/{}", island)) * Vec3(1, 0, 1) + Vec3(point.x, 0, point.y);
    }

    static host::Vec2 HubOf(std::string_view island) { return std::ranges::find(kHubs, island, &Hub::island)->at; }

    // Back along the way that led here, through the island's hub and out along the way to the place. Just off a boat,
    // the way starts at the hub. A player who slips into the sea on the way wades ashore and sets out again.
    void WalkTowards(std::string_view place) {
        place = RouteTo(place).place;  // Kept as the place where the player stands, so it must outlive the call.
        if (place == _where) return;
        for (int fall = 0; !SetOutFor(place); ++fall) {
            Playtest::Expect(fall < kMostFalls,
                             fmt::format("the player to keep out of the sea on the way to {}", place));
            WadeAshore(IslandOf(place));
        }
        _where = place;
    }

    // Every point of the way is on land: answers false as soon as the player is in the water instead.
    bool SetOutFor(std::string_view place) {
        const std::string_view island = IslandOf(place);
        const auto walkOnLand = [&](host::Vec2 point) {
            Walk(OnIsland(island, point), /*mayFallIn=*/true);
            return !IsSwimming();
        };
        if (_where != kOffTheBoat) {
            Playtest::Expect(IslandOf(_where) == island, fmt::format("{} to be on this island", place));
            const Route& back = RouteTo(_where);
            for (auto point = back.via.rbegin(); point != back.via.rend(); ++point) {
                if (!walkOnLand(*point)) return false;
            }
        }
        if (!walkOnLand(HubOf(island))) return false;
        return std::ranges::all_of(RouteTo(place).via, walkOnLand);
    }

    bool IsSwimming() const { return _pilot.GetPlayer().state == Game::Player::PlayerState::Swimming; }

    // Out of the sea the way a boat comes in: round to the island's beach beside its jetty, clear of the piers, whose
    // decks stand too high over the water to climb, and up the beach.
    void WadeAshore(std::string_view island) {
        const Landing& landing = *std::ranges::find(kLandings, island, &Landing::island);
        _game.Shot("fallen-in");
        _pilot.Surface();
        Walk(OnIsland(island, landing.seaWay.back()));
        GoAshore(landing);
    }

    // From the water by the jetty up the beach, or towards the island's hub when the landing names no place.
    void GoAshore(const Landing& landing) {
        if (landing.ashore.empty()) {
            _where = kOffTheBoat;
            return;
        }
        // Off a boat the player stands in the shallows, where the sea may lift them off their feet on the way in.
        Walk(Pilot::PositionOf(Marker(landing.ashore)) + Vec3(2, 0, 2), /*mayFallIn=*/true);
        _where = RouteTo(landing.ashore).place;
    }

    // Towards a point, and round whatever stands in the way: a person who walks into a post steps aside. A walk that
    // ends in the sea says so, unless its caller sees to a fall.
    void Walk(Vec3 point, bool mayFallIn = false) {
        // A walker who slips into the sea stops short.
        const bool wasSwimming = IsSwimming();
        const bool isThere = _pilot.WalkRound(point, SeeToWhatCameUp());
        const bool hasFallenIn = !wasSwimming && IsSwimming();
        Playtest::Expect(!hasFallenIn || mayFallIn,
                         fmt::format("the player to keep out of the sea on the way to ({}, {})", point.x, point.z));
        Playtest::Expect(isThere || hasFallenIn, fmt::format("the player to walk to ({}, {})", point.x, point.z));
    }

    // The last steps up to someone, slowing down on the way in. What comes up meanwhile, a suitcase that the player
    // walks into above all, is seen to first, as on a walk.
    void StepUpTo(Vec3 target, float tolerance) {
        constexpr float kBrakingDistance = 2;
        constexpr float kLeastPush = 0.2f;
        const auto steerThere = [&] {
            if (Unblocker::IsInterrupted()) {
                _pilot.ReleaseStick();
                _unblocker.Unblock();
            }
            const Vec3 way = host::ProjectOnPlane(target - _pilot.Position(), host::kUp);
            if (glm::length(way) <= tolerance) return true;
            _pilot.Steer(host::Normalized(way) * std::max(glm::length(way) / kBrakingDistance, kLeastPush));
            return false;
        };
        _game.WaitUntil(fmt::format("the player to step up to ({}, {})", target.x, target.z), steerThere, 30);
        _pilot.ReleaseStick();
        _game.RunFrame();
    }

    static std::string Marker(std::string_view place) {
        const size_t slash = place.find('/');
        return fmt::format("/{}/Markers/{}", IslandOf(place),
                           slash == std::string_view::npos ? place : place.substr(slash + 1));
    }

    // A screen that came up on a walk, such as a suitcase's that the player walked into, may have taken the stick's
    // touch: the finger is lifted and the screen seen to, and the walk goes on.
    std::function<bool()> SeeToWhatCameUp() {
        return [this] {
            if (!Unblocker::IsInterrupted()) return false;
            _pilot.ReleaseStick();
            _unblocker.Unblock();
            return true;
        };
    }

    // Facing the way to go on, since a lesson that starts in the ring keeps the screen to itself.
    void WalkIntoTheRing(std::string_view place, float yaw) {
        WalkTowards(place);
        Face(yaw);
        _pilot.WalkInto(Marker(place), SeeToWhatCameUp());
        _unblocker.FollowLesson();
    }

    // Talking -------------------------------------------------------------------------------------------------------

    // Walks straight at the person and stops in front of them, facing them, where the prompt offers to talk.
    void TakeUpOffer(std::string_view person) {
        constexpr float kTalkingDistance = 1.8f;
        WalkTowards(person);
        const Vec3 there = Pilot::PositionOf(Marker(person));
        StepUpTo(
            there + host::Normalized(host::ProjectOnPlane(_pilot.Position() - there, host::kUp)) * kTalkingDistance,
            0.3f);
        _talker.TakeUpOffer();
        _unblocker.FollowLesson();
    }

    void TalkToKeeper(const std::string& stall) {
        WalkTowards("Square");
        _pilot.WalkUpToKeeper(stall);
        _talker.TakeUpOffer();
        _unblocker.FollowLesson();
        _unblocker.CloseScreens();
    }

    // The keeper asks for the shards first; each glints where it fell, and E picks it up.
    void FindTheShards() {
        if (host::Scene::FindAll<Game::ItemCollectionMinigame>().empty()) TakeUpOffer("LighthouseKeeper");
        for (const std::string_view shard : kShards) {
            const host::Ref<host::SceneObject> item = host::Scene::FindByPath(fmt::format("/LensShards/{}", shard));
            if (!item || !item->IsActive()) continue;
            WalkTowards(shard);
            Walk(item->GetTransform().Position());
            _game.WaitUntil(
                "the shard to be offered", [] { return Playtest::CanTap("Collect"); }, 3);
            _game.PressKey(Key::E);
            _game.WaitUntil(
                "the shard to be picked up", [&] { return !item || !item->IsActive(); }, 3);
            if (shard == kShards[0]) _game.Shot("shard");
        }
    }

    // Sailing -------------------------------------------------------------------------------------------------------

    host::Ref<Game::BoatObjectManager> Boat() const { return _pilot.GetPlayer().boatManager->CurrentBoat(); }

    // Onto the boat that lies on the water, and at the helm.
    void Board() {
        if (_pilot.GetPlayer().state == Game::Player::PlayerState::BoatDriving) return;
        Playtest::Expect(bool(Boat()), "a boat on the water");
        const auto approach = [&] {
            if (Playtest::CanTap("Drive")) return true;
            _pilot.Steer(Boat()->GetTransform().Position() - _pilot.Position());
            return false;
        };
        _game.WaitUntil("the boat to be offered", approach, 20);
        _pilot.ReleaseStick();
        _game.Tap("Drive");
        _game.Wait(0.5);
    }

    // Puts a finger on a button of the boat's pad, or lifts it for none.
    void Hold(int finger, std::string_view button) {
        // A scene that holds the helm hides the pad; the helmsman lets go and waits for it.
        if (!button.empty() && !Playtest::CanTap(fmt::format("Controls/{}", button))) button = "";
        const std::string_view before = std::exchange(_held[finger], button);
        if (before == button) return;
        if (!before.empty()) host::Input::FingerUp(finger);
        if (!button.empty()) host::Input::FingerDown(finger, Playtest::CenterOf(fmt::format("Controls/{}", button)));
    }

    // Sails for the goal. A boat that has just been put on the water may lie anywhere round the jetty's end, so it
    // heads out to the open water off that end first, as a helmsman leaves a jetty, rather than across it, and goes
    // round the end first if the jetty stands in the way.
    void SailTo(Vec3 goal, std::string_view aim) {
        const auto [chain, step] = NextStep();
        if (_pilot.GetPlayer().state != Game::Player::PlayerState::BoatDriving) {
            const Vec3 offTheJetty = PutTheBoatOnTheWater();
            Board();
            _where = kOffTheBoat;
            if (const auto pastTheEnd = RoundTheJetty(offTheJetty)) Steer(*pastTheEnd, "the jetty's end", chain, step);
            Steer(offTheJetty, "the open water", chain, step);
        }
        Steer(goal, aim, chain, step);
        _game.Shot("sailing");
        _game.Wait(1);
    }

    // Steers for the goal as a helmsman does: turns until the bow points at it, with the throttle open while it
    // nearly does, until the boat is there or the step that sent it has moved on.
    void Steer(Vec3 goal, std::string_view aim, const std::string& chain, const std::string& step) {
        constexpr int kThrottleFinger = 4;
        constexpr int kHelmFinger = 5;
        Vec3 last = Boat()->GetTransform().Position();
        double stuck = 0;
        float nearest = std::numeric_limits<float>::max();
        double sinceNearer = 0;
        double backing = 0;
        std::string_view backingHelm = "Right";
        const auto backOff = [&] {
            backing = 3;
            backingHelm = backingHelm == "Left" ? "Right" : "Left";
        };
        const auto steer = [&] {
            _game.SitThroughAd();
            const host::Transform& boat = Boat()->GetTransform();
            // Run against a pier, a helmsman backs off a length and tries again.
            constexpr double kWhile = 5;
            constexpr float kHeadway = 1.5f;
            // Longer than a boat takes to come about.
            constexpr double kLongWhile = 15;
            // Only a boat that was rowed straight ahead all the while, and got nowhere, is stuck.
            stuck = _held[kThrottleFinger] == "Forward" ? stuck + Playtest::kFrameSeconds : 0;
            if (stuck == 0) last = boat.Position();
            if (stuck > kWhile) {
                const auto toGoal = [&](Vec3 point) {
                    return glm::distance(point * Vec3(1, 0, 1), goal * Vec3(1, 0, 1));
                };
                if (toGoal(last) - toGoal(boat.Position()) < kHeadway) backOff();
                last = boat.Position();
                stuck = 0;
            }
            // So does one whom the posts hold from turning, and who has come no nearer for a long while.
            const float away = glm::distance(boat.Position() * Vec3(1, 0, 1), goal * Vec3(1, 0, 1));
            sinceNearer = away < nearest - kHeadway ? 0 : sinceNearer + Playtest::kFrameSeconds;
            if (sinceNearer == 0 || sinceNearer > kLongWhile) nearest = away;
            if (sinceNearer > kLongWhile) {
                backOff();
                sinceNearer = 0;
            }
            if (backing > 0) {
                backing -= Playtest::kFrameSeconds;
                Hold(kHelmFinger, backingHelm);
                Hold(kThrottleFinger, "Back");
                return false;
            }
            const float turn =
                host::DeltaAngle(boat.EulerAngles().y, host::EulerAngles(host::LookRotation(goal - boat.Position())).y);
            Hold(kHelmFinger, std::abs(turn) < 3 ? "" : turn > 0 ? "Right" : "Left");
            Hold(kThrottleFinger, std::abs(turn) < 30 ? "Forward" : "");
            return CurrentStep(chain) != step ||
                   glm::distance(boat.Position() * Vec3(1, 0, 1), goal * Vec3(1, 0, 1)) < kThere;
        };
        _game.WaitUntil(fmt::format("the boat to reach {}", aim), steer, kLongestVoyage);
        Hold(kHelmFinger, "");
        Hold(kThrottleFinger, "");
    }

    // Its ticket opens Coral Key's gate, whose scene plays out before anything else.
    void SailToTheBuoy() {
        constexpr double kGateOpening = 2.5;
        constexpr double kLongestScene = 30;
        // A boat called to the long pier's end may lie on either side of it: out past the end first, then round.
        if (_pilot.GetPlayer().state != Game::Player::PlayerState::BoatDriving)
            SailTo(OnIsland("GullHarbour", kPastThePier), "open water past the pier");
        SailTo(Pilot::PositionOf("/GullHarbour/SeaMarkers/Buoy"), "the buoy");
        _game.Wait(kGateOpening);
        _game.Shot("gate");
        // The ticket's reward and the scene hold the helm until they are over.
        _game.WaitUntil(
            "the helm back after the gate's scene", [] { return Playtest::CanTap("Controls/Right"); }, kLongestScene);
    }

    // Sails in beside the island's jetty, where the beach meets it, steps off, wades ashore and walks on from the root
    // of the jetty, which stands too high over the water to climb.
    void LandAt(std::string_view place) {
        const std::string_view island = IslandOf(place);
        const Landing& landing = *std::ranges::find(kLandings, island, &Landing::island);
        for (const host::Vec2& point : landing.seaWay) SailTo(OnIsland(island, point), "the beach");
        _game.TapWhenReady("Leave");
        _game.Wait(1);
        GoAshore(landing);
        WalkTowards(place);
    }

    // From the end of the island's jetty, facing the open water, where nothing hems the boat in. Answers where that
    // water is. One that was left by a beach, or by the spawn, is called to the jetty's end instead.
    Vec3 PutTheBoatOnTheWater() {
        constexpr float kOffshore = 20;
        const std::string_view island = IslandOf(_where);
        const bool isHome = island == "GullHarbour";
        // A game started again has no boat out. At home it goes in at the slipway, as the story first launches it:
        // the long pier hems in one that is called to its end from the land.
        const bool atSlipway = isHome && !Boat();
        const std::string_view end = atSlipway ? std::string_view("BoatLaunch")
                                     : isHome  ? std::string_view("PierEnd")
                                               : RouteTo(fmt::format("{}/Arrival", island)).place;
        const float seaward = atSlipway ? 90 : isHome ? 0 : island == "CoralKey" ? -90 : 180;
        WalkTowards(end);
        Walk(Pilot::PositionOf(Marker(end)));
        Face(seaward);
        ChooseABoat();
        _game.TapWhenReady("Slots/Boat");
        _game.Wait(1.5);
        Playtest::Expect(bool(Boat()), "the boat to go on the water");
        return Pilot::PositionOf(Marker(end)) + host::Euler(0, seaward, 0) * host::kForward * kOffshore;
    }

    // A boat may come up with the jetty between it and the open water: on the far side of the slipway's jetty, for
    // the open water lies across that one, or beside a jetty's end, where the way out clips its corner. A helmsman
    // rows round the end then, keeping to the boat's own side, rather than into the piles. Answers where to, out past
    // the end, if the jetty is in the way.
    std::optional<Vec3> RoundTheJetty(Vec3 openWater) const {
        // Half the beam of the broadest boat, and a little over.
        constexpr float kHalfBeam = 1.5f;
        // The boat counts itself there this much short of the point, and still has a length's room to come about
        // beyond the end.
        constexpr float kPastTheEnd = kThere + 4;
        // Clear of the piles while it comes about.
        constexpr float kAside = 2 * kHalfBeam;
        const Vec3 boat = Boat()->GetTransform().Position();
        const Vec3 way = (openWater - boat) * Vec3(1, 0, 1);
        std::array<host::Hit, 1> hits;
        // The room beneath the deck, which meets boats, is what would stop this one.
        const std::span<host::Hit> jetty =
            host::Physics::SphereCast(boat, kHalfBeam, host::Normalized(way), glm::length(way), hits,
                                      host::LayerMask::Of(host::Layer::Named("Fender")), host::Triggers::Ignore);
        if (jetty.empty()) return std::nullopt;
        const host::Shape& room = jetty.front().collider->GetShape();
        const Vec3 middle = room.center * Vec3(1, 0, 1);
        const Vec3 along = host::Normalized(room.rotation * host::kForward * Vec3(1, 0, 1));
        const Vec3 across = host::Normalized(room.rotation * host::kRight * Vec3(1, 0, 1));
        // The end that faces the open water, and the side that the boat is on.
        const float end = glm::dot(openWater - middle, along) > 0 ? 1.0f : -1.0f;
        const float side = glm::dot(boat - middle, across) > 0 ? 1.0f : -1.0f;
        return middle + along * end * (room.size.z + kPastTheEnd) + across * side * (room.size.x + kAside);
    }

    // A game killed between buying a boat and choosing it has none in the boat slot; it is chosen in the bag.
    void ChooseABoat() {
        if (!Game::DataPlayer::currentBoatData().empty()) return;
        const auto& boats = FactoryBoat::boatConfigs();
        const auto owned =
            std::ranges::find_if(boats, [](const auto& boat) { return Game::DataBoat::CheckBought(boat->boatName); });
        if (owned == boats.end()) return;
        _game.TapWhenReady("Main/Bag");
        _game.Wait(0.8);
        _game.TapWhenReady("Tabs/Boats");
        _game.Wait(0.5);
        _game.TapWhenReady((*owned)->boatName);
        _game.Wait(0.5);
        if (Playtest::CanTap("Equip")) _game.Tap("Equip");
        _unblocker.CloseScreens();
    }

    // The rival's dare first, then the mark on her jetty, and five fish before hers.
    void BeatTheRival() {
        const auto referee = host::Scene::Find<Game::FishingBattleControl>();
        if (!referee || !Playtest::Find("Start")) TakeUpOffer("CoralKey/Rival");
        WalkTowards("CoralKey/BattleSpot");
        const Vec3 spot = Pilot::PositionOf(Marker("CoralKey/BattleSpot"));
        _pilot.GoTo(spot + host::kRight * 4.0f);
        _pilot.GoTo(spot + host::kRight);
        _game.SitThroughAd();
        _game.TapWhenReady("Start");
        _game.Wait(0.5);
        _game.Shot("battle");
        Face(-95);
        const auto battle = host::Scene::Find<Game::FishingBattleControl>();
        for (int cast = 0; cast < kMostCatchesForAStep && battle && battle->PlayerScore() < 5 && battle->NpcScore() < 5;
             ++cast)
            Catch();
        _game.Wait(2);
        _where = RouteTo("CoralKey/BattleSpot").place;
    }

    // The rival's rod is the one that holds a shark.
    void TakeThePrize() {
        TakeUpOffer("CoralKey/Rival");
        Equip("Rival's Pride");
    }

    // The leap is in the air by the time the talk that calls it is over.
    void WatchTheShark() {
        TakeUpOffer("CoralKey/SharkLookout");
        _game.Shot("shark");
        _game.Wait(kSharkLeap);
    }

    // The keeper's thanks end in the repair, which is under way once the talk is over.
    void RepairTheLighthouse() {
        TakeUpOffer("LighthouseKeeper");
        _game.Shot("lighthouse");
    }

    // With the rod that Ember Isle's hot waters ask for.
    void SailForEmberIsle() {
        Equip("Magma Rod");
        LandAt("EmberIsle/Arrival");
    }

    void SailHome() {
        LandAt("Harbourmaster");
        TakeUpOffer("Harbourmaster");
    }

    // From the bag, which the HUD's button opens even while a fish is held up.
    void Equip(std::string_view rod) {
        _game.TapWhenReady("Main/Bag");
        _game.Wait(0.8);
        _game.TapWhenReady("Tabs/Rods");
        _game.Wait(0.5);
        _game.TapWhenReady(rod);
        _game.Wait(0.5);
        if (Playtest::CanTap("Equip")) _game.Tap("Equip");
        _unblocker.CloseScreens();
    }

    // Catches on the island's jetty until the bag holds so many, and sells them at its market.
    void SellAtTheMarketHere(size_t fish) {
        const std::string_view island = IslandOf(_where);
        const std::string_view jetty = RouteTo(fmt::format("{}/Arrival", island)).place;
        while (Bag().size() < fish) {
            GoFishingAt(jetty, -90);
            Catch();
        }
        SellTheCatch();
    }

    // Fishing and trading -------------------------------------------------------------------------------------------

    // Casts from the place, facing this way, until the step that asked for fish has moved on.
    void FishAt(std::string_view place, float yaw) {
        const auto [chain, step] = NextStep();
        const bool wantsBait = StepCounts(chain, step, Game::MissionConditionEnum::UseBait);
        if (wantsBait) BaitTheHook();
        GoFishingAt(place, yaw);
        for (int cast = 0; cast < kMostCatchesForAStep && CurrentStep(chain) == step; ++cast) {
            _game.SitThroughAd();
            if (wantsBait && Game::DataPlayer::currentBaitData() == Game::Bait::Empty) {
                BaitTheHook();
                GoFishingAt(place, yaw);
            }
            Catch();
            if (Bag().size() >= kFullBag && CurrentStep(chain) == step) {
                SellTheCatch();
                GoFishingAt(place, yaw);
            }
        }
    }

    // Close enough is left alone, for a lesson may hold the screen. Near enough in the water below a pier is not: no
    // rod comes out there, so the player wades ashore and walks out again.
    void GoFishingAt(std::string_view place, float yaw) {
        constexpr float kCloseEnough = 5;
        const Vec3 spot = Pilot::PositionOf(Marker(place));
        for (int fall = 0;; ++fall) {
            WalkTowards(place);
            if (glm::distance(spot, _pilot.Position()) > kCloseEnough) Walk(spot);
            if (!IsSwimming()) break;
            Playtest::Expect(fall < kMostFalls, fmt::format("the player to keep out of the sea at {}", place));
            WadeAshore(IslandOf(place));
        }
        if (Game::TutorialManager::instance()->CurrentStep() || IsFacing(yaw)) return;
        _game.Wait(1.5);  // What a catch or a reward shows over the screen passes.
        Face(yaw);
    }

    // Turns the camera round by a drag on the look pad, leaving its tilt, which a wall behind may hold. Near enough
    // will do; a drag that something on the screen swallowed is tried again a moment later.
    void Face(float yaw) {
        constexpr int kLookFinger = 2;
        constexpr float kNearEnough = 2;
        constexpr float kInchesPerDegree = 0.008f;
        constexpr int kTries = 3;
        for (int attempt = 0; attempt < kTries && !IsFacing(yaw, kNearEnough); ++attempt) {
            host::Vec2 finger = host::Vec2(host::Screen::Size()) * host::Vec2(0.5f, 0.6f);
            host::Input::FingerDown(kLookFinger, finger);
            for (double held = 0; held < 3 && !IsFacing(yaw, kNearEnough); held += Playtest::kFrameSeconds) {
                finger.x += host::DeltaAngle(CameraYaw(), yaw) * kInchesPerDegree * host::Screen::Dpi();
                host::Input::FingerMove(kLookFinger, finger);
                _game.RunFrame();
            }
            host::Input::FingerUp(kLookFinger);
            _game.Wait(0.5);
        }
    }

    float CameraYaw() const { return _pilot.GetPlayer().characterCamera->GetTransform().EulerAngles().y; }

    bool IsFacing(float yaw, float nearly = 8) const { return std::abs(host::DeltaAngle(CameraYaw(), yaw)) < nearly; }

    static const std::vector<Game::CaughtFish>& Bag() { return Game::DataFishing::fishCought(); }

    // The fish market of the island that the player is on.
    void OpenTheMarket() {
        const std::string_view island = IslandOf(_where);
        if (island == "GullHarbour") {
            WalkTowards("Square");
            _pilot.WalkUpToKeeper("FishMarket");
        } else {
            constexpr float kTalkingDistance = 4;
            const std::string keeper = fmt::format("{}/FishMarketKeeper", island);
            WalkTowards(RouteTo(keeper).place);
            _pilot.LookAt(Pilot::PositionOf(Marker(keeper)));
            _pilot.GoTo(Pilot::PositionOf(Marker(keeper)), kTalkingDistance);
        }
        _game.TapWhenReady("Talk");
        _game.Wait(1.5);
        _game.PressKey(Key::E);
        _game.Wait(1);
    }

    void SellTheCatch() {
        if (!Playtest::CanTap("Offers/Sell")) OpenTheMarket();
        if (!Bag().empty()) {
            _game.TapWhenReady("Select all");
            _game.Wait(0.5);
            _game.TapWhenReady("Offers/Sell");
            _game.Wait(2);
        }
        _unblocker.CloseScreens();
    }

    void EarnAtTheMarket() {
        while (Bag().size() < 6) CatchAtThePier();
        SellTheCatch();
    }

    void CatchAtThePier() {
        GoFishingAt("PierEnd", 0);
        Catch();
    }

    // One cast, as CatchFish makes it, but a fish that gets away is only a fish that got away.
    void Catch() {
        _game.SitThroughAd();
        if (Unblocker::IsInterrupted()) _unblocker.Unblock();
        _angler.TakeRod();
        Playtest::Expect(_angler.Cast(), "the bobber to land in water");
        _angler.WaitForBite();
        _angler.Reel();
        _angler.WaitForOutcome();
        // A catch that a mission's fish was helped to may bring up the charm's offer.
        constexpr double kOfferComesUp = 0.5;
        _game.Wait(kOfferComesUp);
        if (Unblocker::IsInterrupted()) _unblocker.Unblock();
    }

    // A step that counts fish landed with bait needs some on the hook. A story that was cut short may have spent what
    // its lesson put there, and a player then puts on more from the bag, or buys a pack.
    void BaitTheHook() {
        if (Game::DataPlayer::currentBaitData() != Game::Bait::Empty) return;
        const std::map<Game::Bait, int>& baits = Game::DataPlayer::baits();
        const auto owned = std::ranges::find_if(baits, [](const auto& bait) { return bait.second > 0; });
        if (owned == baits.end()) return BuyTheCheapestBait();
        _game.TapWhenReady("Main/Bag");
        _game.Wait(0.8);
        _game.TapWhenReady("Tabs/Bait");
        _game.Wait(0.5);
        _game.TapWhenReady(Game::DisplayName(owned->first));
        _game.Wait(0.5);
        if (Playtest::CanTap("Equip")) _game.Tap("Equip");
        _unblocker.CloseScreens();
    }

    // It goes on the hook as it is bought.
    void BuyTheCheapestBait() {
        WalkTowards("Square");
        _pilot.WalkUpToKeeper("TackleShop");
        _game.TapWhenReady("Talk");
        _game.Wait(1.5);
        _game.PressKey(Key::E);
        _game.TapWhenReady("Tabs/Bait");
        _game.Wait(0.5);
        _game.TapWhenReady(fmt::format("{} $", kCheapestBaitPrice));
        _game.Wait(0.6);
        _unblocker.CloseScreens();
    }

    void BuyTheBambooRod() {
        while (Game::DataPlayer::cash() < kBambooRodPrice) {
            while (Bag().size() < 6) CatchAtThePier();
            SellTheCatch();
        }
        WalkTowards("Square");
        _pilot.WalkUpToKeeper("TackleShop");
        _game.TapWhenReady("Talk");
        _game.Wait(1.5);
        _game.PressKey(Key::E);
        _game.TapWhenReady("250 $");
        _game.Wait(0.6);
        _unblocker.CloseScreens();
        _game.TapWhenReady("Main/Bag");
        _game.Wait(0.8);
        _game.TapWhenReady("Bamboo Rod");
        _game.Wait(0.5);
        // A rod that the shop sold is in hand already.
        if (Playtest::CanTap("Equip")) _game.Tap("Equip");
        _unblocker.CloseScreens();
    }

    Playtest& _game;
    Ledger _ledger;
    Pilot _pilot;
    Angler _angler;
    Talker _talker;
    Unblocker _unblocker;
    static constexpr std::string_view kOffTheBoat = "boat";
    std::string_view _where = "Spawn";
    std::map<int, std::string_view> _held;
};

const Scenario kCampaign("campaign", [](Playtest& game) { PlayTheStory(game); });
// They make the saves that other scenarios start from, a player's own: see saves/README.md.
const Scenario kFirstChain("campaign-first-chain", [](Playtest& game) { PlayTheStory(game, "MissionChain_1_1"); });
const Scenario kMidStory("campaign-mid-story", [](Playtest& game) { PlayTheStory(game, "MissionChain_1_6"); });

}  // namespace

void PlayTheStory(Playtest& game, std::string_view lastChain) {
    Campaign(game).Play(lastChain);
}

}  // namespace playtest
