/*
 * Watches computer anglers arrive, walk, cast, react to catches and leave, mostly in the shipped
 * game and at its real places. An AIManager keeps the population around the player, while an
 * angler's fishing controller throws a bobber whose firstContact event tells the tests where a
 * cast came down. Tests that need a known crowd call Repopulate first, and use Create for anglers
 * that the manager does not count. Much of this is timed or random, so the checks wait for a state
 * with a time limit or accept a range.
 */
#include "game/anglers/AI.h"
#include "game/anglers/AIAvoidance.h"
#include "game/anglers/AIFishingController.h"
#include "game/anglers/AIManager.h"
#include "game/anglers/AINavmesh.h"
#include "game/anglers/AIWaypoint.h"
#include "game/anglers/WaypointMap.h"
#include "game/data/Events.h"
#include "game/data/FactoryFish.h"
#include "game/data/FishingZone.h"
#include "game/fishing/FishingLine.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/world/Island.h"
#include "host/input/Input.h"
#include "host/render/LineRenderer.h"
#include "host/ui/WorldText.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;
using State = AIAngler::State;

namespace {

class AnglersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        manager = Scene::Find<AIManager>();
    }

    // Replaces the shipped manager, and with it every angler.
    void Repopulate(int normal, int boats = 0) {
        // Destroyed at once and not at the end of the frame, so the old crowd is gone before the
        // new manager looks for free spots.
        manager->GetObject().DestroyNow();
        manager = Spawn(fmt::format("{{template: templates/Anglers.yaml, components: {{AIManager: "
                                    "{{numOfNormalAI: {}, numOfBoatAI: {}}}}}}}",
                                    normal, boats))
                      .GetComponent<AIManager>();
        // Gives the new manager time to place its anglers, as callers count them straight after
        // this.
        RunFrames();
    }

    // One that the manager does not look after.
    AINavmesh& Create(AIType type, const Transform& place) {
        auto& angler = *Assets::Load<Template>("templates/people/Islander.yaml")
                            ->Instantiate(place.Position(), place.Rotation())
                            .GetComponent<AINavmesh>();
        // The angler gets the fishing spots of the player's current island, even if it was placed
        // on another one.
        angler.Init(type, manager, Map().fishingPos);
        return angler;
    }

    // Needs the player to be on an island, since currentIsland is null at sea. The same goes for
    // Create, which calls this.
    WaypointMap& Map() const { return *player->currentIsland->waypointMap; }
    static WorldText& LabelOf(const AIAngler& angler) { return *angler.GetComponentInChildren<WorldText>(); }
    // Reads the animation state, so it tells what the angler shows and not whether it has caught
    // something.
    static bool HoldsFish(const AIAngler& angler) {
        return angler.character().animator->state == CharacterAnimator::kHoldingFish;
    }

    Ref<AIManager> manager;
};

TEST_F(AnglersTest, OnEveryIslandEverySpotCanBeWalkedToAndFished) {
    Repopulate(0);
    // Anglers fish only where the player is, on an island whose way in is open; a long cast from Ember Isle's jetty
    // would reach its barrier.
    At("/EmberIsle/Barrier").SetActive(false);
    // Keeps the spot beside its walker, so that the final positions can be compared once everyone
    // has cast.
    std::vector<std::pair<Ref<AINavmesh>, Ref<Transform>>> walkers;
    std::set<const AINavmesh*> reachedWater;
    for (const Ref<WaypointMap>& map : Scene::FindAll<WaypointMap>()) {
        ASSERT_GE(map->fishingPos.size(), 12u);
        for (size_t i = 0; i < map->fishingPos.size(); ++i) {
            // There may be fewer starting places than spots, so they are used in turn: with three
            // of them, the walker for index 4 starts from place 1.
            AINavmesh& angler = Create(AIType::Smart, *map->startPos[i % map->startPos.size()]);
            angler.Chase(*map->fishingPos[i]);
            // Nobody tells the walker to cast: it starts fishing by itself on arrival, so a first
            // contact proves both the walk and the throw.
            angler.aiFishing()->Bobber().firstContact.Add(angler, [&](bool isInWater, auto) {
                EXPECT_TRUE(isInWater) << angler.targetChase->GetObject().Path();
                // A set, because a walker may cast again while others are still on their way. Its
                // size reaches the number of walkers only when each of them has cast.
                reachedWater.insert(&angler);
            });
            walkers.emplace_back(angler, map->fishingPos[i]);
        }
    }
    EXPECT_TRUE(RunUntil([&] { return reachedWater.size() == walkers.size(); }, 90));
    for (const auto& [angler, spot] : walkers) {
        // The contact shows that the walker did cast, but not from where; this makes sure that it
        // stands at its own spot.
        EXPECT_THAT(angler->GetTransform().Position(), IsNear(spot->Position(), 0.9f)) << spot->GetObject().Path();
    }
}

// A walker stands square to its spot, so only the strength of its throws varies. From the weakest to the strongest,
// every one comes down in water, where a player on the pier sees the float settle, and not on a beach.
TEST_F(AnglersTest, EveryThrowFromEveryWalkersSpotComesDownInWater) {
    Repopulate(0);
    At("/EmberIsle/Barrier").SetActive(false);
    constexpr int kThrows = 5;
    for (int step = 0; step < kThrows; ++step) {
        const Vec2 range = AutoFishingLoop::kCastForce;
        // Five steps give 0, 1/4, 1/2, 3/4 and 1 of the way through the range, so both ends are
        // thrown. The cast to float keeps the division from rounding down to 0.
        const float force = range.x + (range.y - range.x) * static_cast<float>(step) / (kThrows - 1);
        std::vector<Ref<AINavmesh>> throwers;
        // One that came down on land casts again a few seconds later, and is counted once.
        std::set<const AINavmesh*> landed;
        for (const Ref<WaypointMap>& map : Scene::FindAll<WaypointMap>()) {
            for (const Ref<Transform>& spot : map->fishingPos) {
                // Placed right on the spot, without the walk, so that the strength is the one
                // thing that changes between rounds.
                AINavmesh& angler = Create(AIType::Smart, *spot);
                FishingRodTarget& bobber = angler.aiFishing()->Bobber();
                // The spot and the thrower are captured by value because these loop variables are
                // gone when the bobber lands. The force and the set are captured by reference and
                // have to outlive the handler.
                bobber.firstContact.Add(angler, [&, spot, thrower = &angler](bool isInWater, auto) {
                    const Vec3 at = bobber.GetTransform().Position();
                    EXPECT_TRUE(isInWater)
                        << spot->GetObject().Path() << " thrown at " << force << " lands at " << at.x << ", " << at.z;
                    landed.insert(thrower);
                });
                // Gets the controller ready to fish before the throw, as no walk or state change
                // has done it here.
                angler.aiFishing()->FishingInit();
                angler.aiFishing()->CastRod(force);
                throwers.emplace_back(angler);
            }
        }
        EXPECT_TRUE(RunUntil([&] { return landed.size() == throwers.size(); }, 10)) << "thrown at " << force;
        // Has to happen before the round ends: the handlers refer to this round's force and set,
        // and an angler left alive could cast again after both are gone. It also frees the spots
        // for the next round.
        for (const Ref<AINavmesh>& angler : throwers) angler->GetObject().DestroyNow();
    }
}

TEST_F(AnglersTest, FirstAnglersLeaveTwoSpotsFreeAndNeedEnoughSpots) {
    const int spots = static_cast<int>(Map().fishingPos.size());
    // Asking for as many anglers as there are spots gives two fewer and a warning; asking for one
    // more gives none at all. With 12 spots, 12 becomes 10 and 13 becomes 0.
    Repopulate(spots);
    EXPECT_EQ(manager->Count(AIType::Normal), spots - 2);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Số lượng AI cần spawn"), 1);
    Repopulate(spots + 1);
    EXPECT_EQ(manager->Count(AIType::Normal), 0);
}

TEST_F(AnglersTest, WalkersComeAndGoOnlyWhileThePlayerWalks) {
    Repopulate(8);
    // A copy, since the manager's own list changes as anglers come and go.
    const auto before = manager->Anglers();
    // A jump to another place is not walking, so the crowd has to stay the same even though the
    // distances have changed.
    Teleport(At("/GullHarbour/Markers/Shard2").GetTransform().Position());
    RunSeconds(2);
    EXPECT_EQ(manager->Anglers(), before);

    Input::KeyDown(Key::W);
    RunFrames(6);
    EXPECT_NE(manager->Anglers(), before);
    for (const auto& angler : manager->Anglers()) {
        const float distance = glm::distance(angler->GetTransform().Position(), PlayerPosition());
        // The margin of 1 here and below allows for what the player and the anglers move between
        // the manager's decision and this check.
        EXPECT_LE(distance, manager->distanceToDestroy + 1);
        // Newcomers are those missing from the earlier list. They have to appear far off, while
        // anglers who stayed may be at any distance up to the limit.
        if (std::ranges::count(before, angler) == 0) {
            EXPECT_GT(distance, manager->distanceToRespawn - 1);
        }
    }
}

TEST_F(AnglersTest, BoatsFloatOffTheIslandAndNoneComesAtSea) {
    Teleport(At("/GullHarbour/Markers/PierEnd").GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return manager->Count(AIType::Boat) == 2; }));
    for (const auto& angler : manager->Anglers()) {
        if (angler->type() != AIType::Boat) continue;
        // The distance is taken from the world's origin, so the check relies on this island being
        // centred there.
        EXPECT_GT(glm::length(angler->GetTransform().Position()), player->currentIsland->IslandRange());
        // The hull has to float at y = 0, whatever the height of the angler who stands in it.
        EXPECT_NEAR(angler->GetTransform().Find("Boats")->Position().y, 0, 0.01f);
    }
    Teleport({0, -1.2f, -120});
    Teleport({200, -1.2f, -200});
    RunSeconds(1);
    EXPECT_EQ(manager->Count(AIType::Boat), 0);
}

TEST_F(AnglersTest, BoatAnglersFaceTheSeaAndCastIntoIt) {
    Teleport(At("/GullHarbour/Markers/PierEnd").GetTransform().Position());
    // Comes after the teleport, so that the boats are placed around the pier's end. Sixteen of
    // them cover many more directions than the usual two.
    Repopulate(0, 16);
    std::map<const AINavmesh*, int> casts;
    for (const auto& angler : manager->Anglers()) {
        angler->aiFishing()->Bobber().firstContact.Add(*angler, [&, who = angler.Get()](bool isInWater, auto) {
            const Vec3 place = who->GetTransform().Position();
            EXPECT_TRUE(isInWater) << place.x << ", " << place.z;
            ++casts[who];
        });
    }
    ASSERT_EQ(manager->Count(AIType::Boat), 16);
    EXPECT_TRUE(RunUntil(
        [&] {
            // The size has to be checked as well: all_of holds for an empty map, and a boat that
            // has not cast yet has no entry.
            return casts.size() == 16 &&
                   std::ranges::all_of(casts, [](const auto& entry) { return entry.second >= 2; });
        },
        60));
}

TEST_F(AnglersTest, NobodyWalksUpToAPlayerWhoHasLeftTheIsland) {
    Repopulate(0);
    // Asks for a visitor, as a player's cast does. Without it the empty island at the end would
    // prove nothing.
    Kivro::StaticBus<Event_Fishing_Start>::Post({true, nullptr});
    // Just off the island, and still within reach of the place where anglers arrive from.
    Teleport({-36, -1.2f, 105});
    ASSERT_FALSE(player->currentIsland);
    // Just longer than the 80 s within which the next test sees a visitor arrive on request.
    RunSeconds(81);
    EXPECT_EQ(manager->Count(AIType::Smart) + manager->Count(AIType::SmartShowFish), 0);
}

TEST_F(AnglersTest, CastsBringAtMostOneSmartAnglerInThirtySecondsAndEachLeavesAgain) {
    Repopulate(0);
    // Forty casts in a single frame: without the limit, they could bring several anglers at once.
    for (int cast = 0; cast < 40; ++cast) Kivro::StaticBus<Event_Fishing_Start>::Post({false, nullptr});
    ASSERT_TRUE(RunUntil([&] { return manager->Count(AIType::Smart) > 0; }, 80));
    // Still one after 29 s, and the second comes within the following 20 s, so the two are at
    // least 29 s apart.
    RunSeconds(29);
    EXPECT_EQ(manager->Count(AIType::Smart), 1);
    EXPECT_TRUE(RunUntil([&] { return manager->Count(AIType::Smart) == 2; }, 20));
    // Both have to leave without any help from the test, and the log then has to show at least two
    // removals of that kind.
    EXPECT_TRUE(RunUntil([&] { return manager->Count(AIType::Smart) == 0; }, 170));
    EXPECT_GE(CountLogged(LogLevel::Info, "tự động bị Destroy"), 2);
}

TEST_F(AnglersTest, OnlyALegendaryCatchOrBetterMakesTheNearestReact) {
    Repopulate(6);
    AINavmesh& catcher = *manager->Anglers().front();
    const auto reactionsTo = [&](FishRarity rarity) {
        // Takes the first configured fish of the rarity. There has to be one, because the result
        // of the search is dereferenced without a check.
        catcher.FishingResultNotice(**std::ranges::find(FactoryFish::fishConfigs(), rarity, &FishData::rality));
        return std::ranges::count_if(manager->Anglers(), [&](const auto& other) {
            // A full reaction is both a visible label and a raised fish. The catcher is left out,
            // as it is the one being admired.
            return other.Get() != &catcher && LabelOf(*other).GetColor().a > 0 && HoldsFish(*other);
        });
    };
    // The weaker catch has to come first, since the reactions to the legendary one would still be
    // showing and be counted here.
    EXPECT_EQ(reactionsTo(FishRarity::Epic), 0);
    EXPECT_THAT(reactionsTo(FishRarity::Legendary), testing::AnyOf(2, 3));
    EXPECT_FALSE(HoldsFish(catcher));
}

TEST_F(AnglersTest, WhoeverIsCastingOrWalkingOnlyExclaims) {
    AINavmesh& casting = Create(AIType::Normal, *Map().fishingPos[0]);
    // The angler has to be in the middle of its cast when the reaction comes, so the test waits
    // for that state.
    ASSERT_TRUE(RunUntil([&] { return casting.CurrentState() == State::Fishing; }, 16));
    AINavmesh& walking = Create(AIType::Smart, *Map().startPos[0]);
    walking.Chase(*Map().fishingPos[1]);
    for (AINavmesh* angler : {&casting, &walking}) {
        angler->ReactionBigFishCatch();
        // The exclamation is shown in full, but the fish pose is left out, as it would replace the
        // casting or walking animation.
        EXPECT_EQ(LabelOf(*angler).GetColor().a, 1);
        EXPECT_FALSE(HoldsFish(*angler));
    }
    // The walk has to go on after the exclamation and reach its end.
    EXPECT_TRUE(RunUntil([&] { return walking.CurrentState() == State::Idle; }, 30));
}

TEST_F(AnglersTest, AnEmptyRollEndsTheCastAndTheNextOneFollows) {
    Repopulate(0);
    // A zone without any fish, so that a roll for a catch at sea finds nothing.
    manager->sea = std::make_shared<FishingZone>();
    AINavmesh& angler = Create(AIType::Boat, At("/GullHarbour/SeaMarkers/Buoy").GetTransform());
    // Moved out to open water, away from the island, so that the manager's empty sea zone is the
    // one that counts.
    angler.GetTransform().SetPosition({160, 0.3f, -150});
    int casts = 0;
    angler.aiFishing()->Bobber().firstContact.Add(angler, [&] { ++casts; });
    // A third contact is possible only if the first two casts ended by themselves, even though
    // they caught nothing.
    EXPECT_TRUE(RunUntil([&] { return casts == 3; }, 45));
    // RunUntil stops at the third contact, and by then the bobber has already been put away: an
    // empty roll does not leave it floating.
    EXPECT_FALSE(angler.aiFishing()->Bobber().GetObject().IsActive());
}

TEST_F(AnglersTest, ShowOffWithNowhereToGoStandsWithItsFishUntilItLeaves) {
    // Held by a Ref, which turns false once the angler is destroyed; the last check depends on
    // that.
    const Ref<AINavmesh> angler = Create(AIType::SmartShowFish, *Map().startPos[0]);
    angler->RunAround(*player, 1);
    RunSeconds(44);
    EXPECT_GE(angler->curShowData()->rality, FishRarity::Epic);
    EXPECT_TRUE(HoldsFish(*angler));
    EXPECT_THAT(angler->GetTransform().Position(), IsNear(Map().startPos[0]->Position()));
    // Adds up to 61 s: the angler is still there with its fish after 44 s and has to be gone by
    // now.
    RunSeconds(17);
    EXPECT_FALSE(angler);
}

TEST_F(AnglersTest, MotorDrivenAnglerWalksToItsGoalAndFishesThere) {
    // Built from the parts that move a player's body, a motor and a controller, instead of the
    // navigation mesh that the other anglers use.
    AI& angler = *Spawn(R"(
        template: templates/people/ComputerAngler.yaml
        position: [14, 1.6, 5]
        components:
          AIAvoidance: {}
          AI: {character: ., baseSkinParent: Skin, aiFishing: Tackle, fishingNotice: Tackle/Notice,
               curTarget: /GullHarbour/Waypoints/Spot3}
          RigidBody: {}
          CharacterMotor: {}
          Character: {controller: ., motor: ., rid: .}
          CharacterControl: {Motor: ., MeshRoot: Model, SwimmingReferencePoint: Skin, DiveReferencePoint: Skin}
        layer: Player
        children: [{name: Skin}]
        overrides:
          Tackle:
            components:
              AIFishingController: {character: .., fishingRod: "../**/Rods", rodTarget: Bobber, line: Line}
    )")
                      .GetComponent<AI>();
    // The Skin child is spawned empty, so its one child is the skin that the angler has put on
    // itself.
    EXPECT_EQ(angler.GetTransform().Find("Skin")->ChildCount(), 1);
    EXPECT_TRUE(AIAvoidance::GetRaycastHit({0, 0.5f, 2}, {0, -0.5f, 2}, angler.GetTransform(),
                                           LayerMask::Of(Layer::Named("Default"))));

    const Vec3 goal{14, 1.5f, 22};
    // The goal lies 17 straight ahead along z. The second of waiting after the arrival shows that
    // the angler stays there and does not slide on.
    angler.Chase(goal);
    ASSERT_TRUE(RunUntil([&] { return angler.CurrentState() == State::Idle; }));
    RunSeconds(1);
    EXPECT_THAT(angler.GetTransform().Position(), IsNear(goal, 1));

    angler.Fishing();
    // No frame runs between the call and this check, so Fishing has to turn the angler at once.
    EXPECT_THAT(angler.GetTransform().Forward(), IsNear(kRight, 0.01f));
    EXPECT_TRUE(RunUntil([&] { return angler.CurrentState() == State::ShowFish; }, 200));
}

TEST_F(AnglersTest, ALineRunsFromTheRodTipToTheBobberFromTheFrameItIsShown) {
    AINavmesh& angler = Create(AIType::Normal, *Map().fishingPos[0]);
    // The line is hidden until the first cast, so the search has to include inactive objects.
    const FishingLine& line = *angler.GetComponentInChildren<FishingLine>(Include::Inactive);
    const LineRenderer& renderer = *line.GetComponent<LineRenderer>();
    int throws = 0;
    int drawnThrows = 0;
    // A round waits for the line to appear or to disappear, and only an appearance counts as a
    // throw. Starting hidden, the rounds go: shown is throw 1, hidden is skipped, shown is throw
    // 2. The update also runs after a continue, so wasShown stays right.
    for (bool wasShown = false; throws < 3; wasShown = line.GetObject().IsActive()) {
        // A cast that draws the longest wait for a bite and the longest fight keeps its line out for some 45 seconds.
        ASSERT_TRUE(RunUntil([&] { return line.GetObject().IsActive() != wasShown; }, 60));
        if (wasShown) continue;
        ++throws;
        if (!renderer.IsEnabled()) continue;  // It shows from the next frame.
        ++drawnThrows;
        EXPECT_THAT(renderer.points.front(), IsNear(line.rodLowestPoint->Position(), 0.01f)) << "throw " << throws;
        EXPECT_THAT(renderer.points.back(), IsNear(line.endPoint->Position(), 0.01f)) << "throw " << throws;
    }
    // At most one of the three throws may go without a look at its points, so skipped frames
    // cannot leave the test with nothing checked.
    EXPECT_GE(drawnThrows, 2);
}

TEST_F(HostTest, WaypointIsARectangleInItsOwnSpace) {
    auto& waypoint = *Spawn("{position: [5, 0, 0], rotation: [0, 90, 0], components: {AIWaypoint: {x: 6, z: 2}}}")
                          .GetComponent<AIWaypoint>();
    // The rectangle is centred, so it reaches 3 along its own x and 1 along its own z. Turned by
    // 90 degrees, its x lies along the world's z: 2.9 is inside, while 1.1 along the world's x is
    // outside. Without the turn both answers would be reversed. The height of 9 does not matter.
    EXPECT_TRUE(waypoint.IsReached({5, 9, 2.9f}));
    EXPECT_FALSE(waypoint.IsReached({6.1f, 0, 0}));
    for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(waypoint.IsReached(waypoint.GetRandomPosition()));
}

}  // namespace
