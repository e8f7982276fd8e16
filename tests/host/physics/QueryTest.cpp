/*
 * Checks raycasts, sphere casts, overlaps and closest points against shapes whose surfaces can be
 * worked out by hand. Each test builds a small scene with the fixture's helpers, then compares the
 * answers by name, point or distance.
 */
#include "support/PhysicsTest.h"

using namespace host;
using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysHitEveryKindOfShapeWhereItStands) {
    // The height equals the local x, and the scale doubles x but not y. World x = 2 therefore lies
    // at height 1, with a normal along (-1, 2, 0).
    AddTerrain(4, 1, [](float x, float) { return x; }).GetTransform().SetLocalScale({2, 1, 2});
    // Turned by 45 degrees, the box has its top edge at 1.4142, so half a unit to the side its
    // surface is at 0.9142.
    AddBox("Box", {10, 0, 0}, Vec3(2), {0, 0, 45});
    // The scale applies to both radius and centre: the sphere's middle is at y = 2 and its top at
    // 4.
    Spawn("{position: [20, 0, 0], scale: 2, components: {SphereCollider: {radius: 1, center: [0, 1, 0]}}}");
    // The height includes the round caps, so the straight part ends at z = 4 - 1 = 3, just past
    // the 2.9 tested.
    Spawn("{position: [30, 0, 0], components: {CapsuleCollider: {radius: 1, height: 8, axis: Z}}}");

    const std::pair<Vec3, Vec3> pointsAndNormals[] = {{{2, 1, 2}, Normalized(Vec3(-1, 2, 0))},  // A shared corner.
                                                      {{10.5f, 0.9142f, 0}, Normalized(Vec3(1, 1, 0))},
                                                      {{20, 4, 0}, kUp},
                                                      {{30, 1, 2.9f}, kUp}};
    for (const auto& [point, normal] : pointsAndNormals) {
        const Vec3 origin = point + kUp * 7.0f;
        // The direction has length 3, yet the distance must still come out as 7 world units.
        const auto hit = Physics::Raycast(origin, {0, -3, 0}, INFINITY);
        ASSERT_TRUE(hit) << point.x;
        EXPECT_THAT(hit->point, IsNear(point));
        EXPECT_THAT(hit->normal, IsNear(normal));
        EXPECT_NEAR(hit->distance, 7, 1e-3);
        EXPECT_FALSE(Physics::Raycast(origin, -kUp, 6.9f));
    }
    EXPECT_FALSE(Physics::Raycast({10, 0.1f, 0}, -kUp, 5)) << "from inside";
}

TEST_F(QueryTest, QueriesFollowLayersTriggersSwitchesAndMoves) {
    AddFloor();
    SceneObject& sea =
        Spawn("{name: Sea, layer: Water, position: [0, 2, 0], components: {BoxCollider: {isTrigger: true}}}");
    const auto firstHit = [](LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include) {
        return Physics::Raycast({0, 9, 0}, -kUp, 20, layers, triggers)->collider->Name();
    };
    const LayerMask dry = LayerMask::All().Without(Layer::Named("Water"));
    EXPECT_EQ(firstHit(), "Sea");
    EXPECT_EQ(firstHit(dry), "Floor");
    EXPECT_EQ(firstHit(LayerMask::All(), Triggers::Ignore), "Floor");

    sea.SetLayer({});
    EXPECT_EQ(firstHit(dry), "Sea");
    sea.SetActive(false);
    EXPECT_EQ(firstHit(), "Floor");
    sea.SetActive(true);
    sea.GetTransform().SetPosition({50, 2, 0});
    EXPECT_EQ(firstHit(), "Floor");

    RunSeconds(2);
    sea.GetTransform().SetPosition({0, 2, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(firstHit(), "Sea");
}

TEST_F(QueryTest, FullBuffersKeepTheNearestHitsAndTheOldestOverlaps) {
    for (const int z : {9, 3, 6}) AddBox(std::to_string(z), {0.6f, 0, z}, Vec3(1));

    std::array<Hit, 2> hitBuffer;
    const auto hits = Physics::SphereCast({}, 0.2f, kForward, 20, hitBuffer);
    ASSERT_EQ(hits.size(), 2u);
    // The box's edge is 0.1 beside the path of a sphere of radius 0.2, so they touch sqrt(0.04 -
    // 0.01) before z = 2.5.
    EXPECT_NEAR(hits[0].distance, 2.5f - std::sqrt(0.03f), 1e-3);
    EXPECT_EQ(hits[1].collider->Name(), "6");

    std::array<Collider*, 2> buffer;
    const auto found = Physics::OverlapSphere({}, 20, buffer);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Name() + found[1]->Name(), "93");
    // The nearest corner, (1.1, 0.5, 3.5), is 0.5 away on each axis, which makes 0.87 in a
    // straight line.
    EXPECT_TRUE(Physics::OverlapSphere({1.6f, 1, 4}, 0.8f, buffer).empty()) << "only the bounds overlap";
}

TEST_F(QueryTest, TheClosestPointIsThePointItselfInsideAndOnTheSurface) {
    const Ref<Collider> sea = AddBox("Sea", {0, -50, 0}, {2000, 100, 2000}).GetComponent<Collider>();
    for (const Vec3& point : {Vec3(713.37f, -0.001f, -411.1f), Vec3(713.37f, 0, 3)}) {
        EXPECT_EQ(sea->ClosestPoint(point), point);
    }
    EXPECT_EQ(sea->ClosestPoint({713.37f, 0.01f, 3}), Vec3(713.37f, 0, 3));
}
