/*
 * Follows a suitcase from request to removal: the spawner waits, picks a dry place in a ring
 * around the player, and drops the suitcase there, where it settles on a surface. A request comes
 * from the spawner's own start or from the start of fishing, and is ignored while another is
 * waiting or a suitcase is out. The suitcase goes when the player is far away or walks into it,
 * which opens its screen.
 */
#include "game/ads/Suicase.h"
#include "game/ads/SuicaseSpawn.h"
#include "game/screens/SuicaseView.h"
#include "host/content/Assets.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

// The sandbox's lawn, whose top is at y = 0, with a spawner whose first suitcase comes after a second.
class SuicaseSpawnTest : public GameTest {
protected:
    void Begin() {
        StartSandbox();
        Spawn(R"(
            components:
              AdsManager: {suicase: Spawner, buffOptions: [/HUD/Buffs/RodBuff, /HUD/Buffs/CharmBuff]}
            children:
              - name: Spawner
                components:
                  SuicaseSpawn: {suicasePrefab: templates/world/Suitcase.yaml, timeStartSpawn: 1,
                                 distanceToDestroy: 40})");
        spawner = Scene::Find<SuicaseSpawn>();
        RunFrames(2);
    }
    // Away from the suitcase, until it is taken away, and back.
    void SendItAway() {
        // This is about 113 from the origin, so a suitcase in the ring around the origin is far
        // beyond the distanceToDestroy of 40.
        Teleport({80, 0, 80});
        RunFrames(2);
        ASSERT_FALSE(spawner->spawnedSuitcase);
        Teleport({0, 0, 0});
    }
    static void StartFishing() { Kivro::StaticBus<Event_Fishing_Start>::Post({true, nullptr}); }

    Ref<SuicaseSpawn> spawner;
};

TEST_F(SuicaseSpawnTest, OneSuitcaseAtATimeComesWithTheFirstRequest) {
    Begin();
    RunSeconds(1.1);
    ASSERT_TRUE(spawner->spawnedSuitcase);
    const Vec3 at = spawner->spawnedSuitcase->GetTransform().Position();
    // Measured on the ground plane, because the height changes as the suitcase settles. The small
    // margins absorb rounding at the ring's edges, 8 and 12.
    const float reach = glm::distance(Vec2(at.x, at.z), Vec2(PlayerPosition().x, PlayerPosition().z));
    EXPECT_GE(reach, 8 - 1e-3f);
    EXPECT_LE(reach, 12 + 1e-3f);
    EXPECT_NEAR(at.y, 0, 0.05f) << "it settles on the lawn";

    const Ref<SceneObject> first = spawner->spawnedSuitcase;
    StartFishing();
    // Longer than the 30 s that a request from fishing waits, so a request that had been accepted
    // would have shown itself by now.
    RunSeconds(31);
    EXPECT_EQ(spawner->spawnedSuitcase, first) << "a suitcase that is out blocks every request";

    SendItAway();
    // The first request starts a 30 s wait and the second comes at 10 s. There is still no
    // suitcase at 29.9 s, but there is one at 30.1 s; had the second request restarted the wait,
    // it would have come at 40 s.
    StartFishing();
    RunSeconds(10);
    StartFishing();
    RunSeconds(19.9);
    EXPECT_FALSE(spawner->spawnedSuitcase);
    RunSeconds(0.2);
    EXPECT_TRUE(spawner->spawnedSuitcase) << "the second request was ignored";
}

TEST_F(SuicaseSpawnTest, TheRingTakesItsEdgesAndLeavesOutWater) {
    Begin();
    const std::vector<Vec3> dry = spawner->GetValidPositions({}, 8, 12);
    for (const Vec3& edge : {Vec3(12, 0, 0), Vec3(-8, 0, 0), Vec3(0, 0, -12), Vec3(0, 0, 8)}) {
        EXPECT_THAT(dry, testing::Contains(IsNear(edge))) << edge.x << ", " << edge.z;
    }
    // Both coordinates are within 12, but the point is about 17 away: the area is a round ring,
    // not a square. The next point, at 6, lies inside the inner edge.
    EXPECT_THAT(dry, testing::Not(testing::Contains(IsNear(Vec3(12, 0, 12)))));
    EXPECT_THAT(dry, testing::Not(testing::Contains(IsNear(Vec3(6, 0, 0)))));

    // A fishing zone over one half, and the open sea's swimming volume over the other.
    Spawn(
        "{layer: Water, tag: Water, components: {BoxCollider: {isTrigger: true, center: [50, 0, 0], size: [100, 1, "
        "200]}}}");
    // This box covers x from -100 to 0 and the one before it x from 0 to 100, both with z from
    // -100 to 100, so together they cover the whole ring.
    Spawn("{layer: Swim, components: {BoxCollider: {isTrigger: true, center: [-50, -1, 0], size: [100, 2, 200]}}}");
    RunFrames(2);
    EXPECT_THAT(spawner->GetValidPositions({}, 8, 12), testing::IsEmpty());
    RunSeconds(1.1);
    EXPECT_FALSE(spawner->spawnedSuitcase);
    // Exactly one warning: the failed attempt gives up instead of trying again frame after frame.
    EXPECT_EQ(CountLogged(LogLevel::Warning, "No valid positions found to spawn the suitcase."), 1);
    EXPECT_FALSE(spawner->IsSpawning()) << "back to idle: the next request tries again";
}

TEST_F(SuicaseSpawnTest, WalkingIntoTheSuitcaseOpensItsScreen) {
    Begin();
    RunSeconds(1.1);
    ASSERT_TRUE(spawner->spawnedSuitcase);
    Teleport(spawner->spawnedSuitcase->GetTransform().Position());
    RunSeconds(1);
    EXPECT_FALSE(spawner->spawnedSuitcase);
    EXPECT_TRUE(Scene::Find<SuicaseView>());
}

TEST_F(SuicaseSpawnTest, ASuitcaseSettlesOnTheNearerSurface) {
    Begin();
    // The slab reaches from y = 3.5 to 4.5 above the lawn at y = 0.
    Spawn("{components: {BoxCollider: {center: [30, 4, 0], size: [4, 1, 4]}}}");
    RunFrames(2);
    const std::shared_ptr<Template> suitcase = Assets::Load<Template>("templates/world/Suitcase.yaml");
    // From y = 1 the lawn is 1 away and the slab's underside 2.5, so the suitcase goes down to 0.
    // From y = 3 the underside is only 0.5 away, so it goes up to 3.5. At x = 20 there is no slab,
    // which leaves the lawn.
    for (const auto& [start, end] : {std::pair{Vec3(30, 1, 0), 0.0f}, {Vec3(30, 3, 0), 3.5f}, {Vec3(20, 2, 0), 0.0f}}) {
        SceneObject& placed = suitcase->Instantiate(start, Quat(1, 0, 0, 0));
        RunFrames(2);
        EXPECT_NEAR(placed.GetTransform().Position().y, end, 1e-3f) << start.x << ", " << start.y;
        placed.Destroy();
    }
}

}  // namespace
