/*
 * Measures the shipped islands and sea through the physics engine: points are probed for
 * overlapping volumes, rays and spheres are dropped on the ground, and a simulated body runs along
 * given routes. SetUp builds one world from the templates and lets two frames pass before a test
 * asks anything. Places are found by their path below that world, so the names in the tests must
 * match the templates.
 */
#include <set>

#include "game/anglers/WaypointMap.h"
#include "host/content/Assets.h"
#include "host/physics/CharacterMotor.h"
#include "host/scene/Template.h"
#include "support/HostTest.h"

using namespace host;

namespace {

constexpr const char* kIslands[] = {"GullHarbour", "CoralKey", "EmberIsle"};

// The points of a sweep across the world: from the first on, a step apart, short of the end.
std::vector<float> Steps(float from, float to, float step) {
    // Steps(0, 10, 4) gives 0, 4 and 8. The end itself is left out, and a start at or past the end
    // gives nothing. The step must be above zero, or the loop would not end.
    std::vector<float> points;
    float at = from;
    while (at < to) {
        points.push_back(at);
        at += step;
    }
    return points;
}

// Runs straight at a goal, and never jumps.
struct Runner final : Component, MotorController {
    void UpdateVelocity(Vec3& velocity, float seconds) override {
        const Vec3 heading = Normalized(ToGoal());
        // On stable ground the speed is 10 along the slope, whatever it was before. In the air it
        // is 4.5 towards the goal, while the vertical speed is kept and falls by 30 a second: from
        // 0, a step of 0.02 s gives -0.6. No upward push is ever added.
        velocity = motor->Ground().isStable ? motor->DirectionAlongSurface(heading, motor->Ground().normal) * 10.0f
                                            : heading * 4.5f + kUp * (velocity.y - 30 * seconds);
    }
    // The height is dropped, so a goal counts as reached from above or below it too; Runs
    // therefore compares the heights at the end.
    Vec3 ToGoal() const { return (goal - motor->Position()) * Vec3(1, 0, 1); }

    Ref<CharacterMotor> motor;
    Vec3 goal;
};

// The shipped islands and sea, as the physics sees them.
class WorldTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        _world = Spawn(R"(
            children:
              - template: templates/world/Sea.yaml
              - template: templates/world/Sky.yaml
              - template: templates/world/GullHarbour.yaml
              - template: templates/world/CoralKey.yaml
              - template: templates/world/EmberIsle.yaml
              - template: templates/world/Rain.yaml
              - template: templates/world/Wind.yaml
              - template: templates/world/SeaTile.yaml
        )");
        RunFrames(2);
    }

    // The result is used at once, so the path must exist.
    Transform& At(const std::string& path) { return *_world->GetTransform().Find(path); }

    static std::vector<std::string> NamesAt(Vec3 point, std::string_view layer) {
        // At most eight colliders are reported, which is enough to tell none, one and several
        // apart. The tiny radius makes the sphere close to a point.
        std::array<Collider*, 8> found;
        std::vector<std::string> names;
        for (Collider* collider : Physics::OverlapSphere(point, 0.01f, found, LayerMask::Of(Layer::Named(layer)))) {
            names.push_back(collider->GetObject().Name());
        }
        return names;
    }

    // Answers whether a body gets from the first point past all the others.
    bool Runs(const std::vector<Vec3>& route) {
        SceneObject& body = Spawn("components: {CharacterMotor: {maxSlope: 50}}");
        auto& runner = body.AddComponent<Runner>();
        // The runner needs its motor before it becomes the controller, since UpdateVelocity reads
        // it. The route must have at least one point, as its first and last are read.
        runner.motor = body.GetComponent<CharacterMotor>();
        runner.motor->SetController(runner);
        runner.motor->SetPosition(route.front());
        // The goals are tried in order, and the first that is not reached within the limit ends
        // the run. The body already stands on the first one, which passes at once.
        const bool arrived = std::ranges::all_of(route, [&](Vec3 goal) {
            runner.goal = goal;
            return RunUntil([&] { return glm::length(runner.ToGoal()) < 0.5f; }, 12);
        });
        // A body that fell off a pier may still be within half a unit sideways, so it must also
        // end within half a unit of the last goal's height.
        const float drop = route.back().y - runner.motor->Position().y;
        body.SetActive(false);
        return arrived && std::abs(drop) < 0.5f;
    }

private:
    Ref<SceneObject> _world;
};

TEST_F(WorldTest, EveryPointOfTheSeaHasOneZoneWaterToSwimInAndAFloor) {
    // 77 points each way, from -338.5 to 649.5 along x, so 5929 in all.
    for (const float x : Steps(-338.5f, 660, 13)) {
        for (const float z : Steps(-358.5f, 640, 13)) {
            SCOPED_TRACE(fmt::format("at {}, {}", x, z));
            ASSERT_EQ(NamesAt({x, -0.1f, z}, "Water").size(), 1u);
            ASSERT_EQ(NamesAt({x, -9, z}, "Swim").size(), 1u);
            ASSERT_LE(NamesAt({x, 1, z}, "Island").size(), 1u);
            // The ray reaches from 100 down to -10.1 and ignores triggers, so only something solid
            // counts as the floor.
            ASSERT_TRUE(Physics::Raycast({x, 100, z}, -kUp, 110.1f, LayerMask::All(), Triggers::Ignore));
        }
    }
}

TEST_F(WorldTest, ACastFromEveryFishingSpotLandsInItsIslandsWater) {
    // In the order of kIslands, as both are read with the same index.
    const std::set<std::string> zones[] = {{"Harbour", "Lagoon"}, {"Reef"}, {"EmberShoals"}};
    for (size_t island = 0; island < std::size(kIslands); ++island) {
        const auto& spots =
            At(fmt::format("{}/Waypoints", kIslands[island])).GetComponent<Game::WaypointMap>()->fishingPos;
        EXPECT_GE(spots.size(), 12u);
        std::set<std::string> reached;
        for (const Ref<Transform>& place : spots) {
            const Transform& spot = *place;
            EXPECT_EQ(NamesAt(spot.Position(), "Island").size(), 1u);
            // Imitates a cast: from 8 units ahead of the spot and 5 above it, straight down for
            // 10. A pier or a beach under that point would add its own name, and the comparison
            // below would fail. It also fails if one of the named waters is never reached.
            reached.insert(Physics::Raycast(spot.Position() + spot.Forward() * 8.0f + kUp * 5.0f, -kUp, 10)
                               .value()
                               .collider->GetObject()
                               .Name());
        }
        EXPECT_EQ(reached, zones[island]);
    }
}

TEST_F(WorldTest, TheStorysPlacesCanBeReachedWithoutJumping) {
    struct Walk {
        std::string island;
        std::string to;
        // Offsets from the island's own position, the second number along z. They steer the body
        // round obstacles, as it runs in a straight line from one to the next; an empty list means
        // straight from the spawn.
        std::vector<Vec2> by;
    };
    const Walk walks[] = {
        {"GullHarbour", "PierEnd", {}},
        {"GullHarbour", "FishMarketKeeper", {{14, -22}}},
        {"GullHarbour", "TackleShopKeeper", {{14, -22}}},
        {"GullHarbour", "BoatLaunch", {{14, -22}, {20, -24}, {42, -16}, {48, -13}}},
        {"GullHarbour", "Lagoon", {{14, -22}, {6, -31}, {3, -35}, {-6, -33}}},
        {"GullHarbour",
         "LighthouseKeeper",
         {{14, -22}, {6, -22}, {-6, -14}, {-14, -2}, {-15, 14}, {-14, 42}, {-19, 51}}},
        {"GullHarbour", "Shard1", {{14, -22}, {6, -22}, {-13, -4}, {-26, 0}, {-38, 8}}},
        {"CoralKey", "Rival", {{7, 0}, {2, -20}, {-10, -30}, {-22, -39}, {-32, -42}, {-61, -42}, {-66, -42}}},
        {"EmberIsle", "FishMarketKeeper", {{-22, -46}}},
    };
    for (const Walk& walk : walks) {
        std::vector route{At(walk.island + "/Markers/Spawn").Position()};
        for (const Vec2& point : walk.by) route.push_back(At(walk.island).Position() + Vec3(point.x, 0, point.y));
        // Where somebody stands on the marker, the walk ends in front of them.
        const Transform& goal = At(walk.island + "/Markers/" + walk.to);
        route.push_back(goal.Position() + goal.Forward() * (goal.ChildCount() > 0 ? 2.0f : 0.0f));
        EXPECT_TRUE(Runs(route)) << walk.island << "/" << walk.to;
    }
}

TEST_F(WorldTest, ASwimmerCanWalkOutOnEveryShore) {
    for (const char* island : kIslands) {
        Collider& ground = *At(fmt::format("{}/Ground", island)).GetObject().GetComponent<Collider>();
        int wadingPlaces = 0;
        for (const float x : Steps(-100, 100, 1.5f)) {
            for (const float z : Steps(-100, 100, 1.5f)) {
                // The ray covers only the heights from 1 above to 2 below the island's origin, so
                // it picks out the strip along the shore. Where something else is hit first, the
                // point is skipped.
                const auto hit = Physics::Raycast(At(island).Position() + Vec3(x, 1, z), -kUp, 3, LayerMask::All(),
                                                  Triggers::Ignore);
                if (!hit || hit->collider != &ground) continue;
                ++wadingPlaces;
                // The normal's upward part must exceed cos 45°, about 0.707, so the ground is less
                // steep than 45°.
                ASSERT_GT(hit->normal.y, std::cos(glm::radians(45.0f))) << island << " at " << x << ", " << z;
            }
        }
        // Makes sure that the slope was really tested, not skipped nearly everywhere.
        EXPECT_GT(wadingPlaces, 1000);
    }
}

TEST_F(WorldTest, NoHollowTrapsABody) {
    constexpr int kCells = 340;
    constexpr float kCellSize = 0.5f;
    constexpr float kEasyHop = 1;
    for (const char* island : kIslands) {
        // The grid is 170 units wide, with its corner 85 units back along x and z and 70 above the
        // island. Cells are numbered row by row: cell 341 lies one cell along each axis.
        const Vec3 corner = At(island).Position() + Vec3(-kCells / 2, 140, -kCells / 2) * kCellSize;
        const auto above = [&](int cell) { return corner + Vec3(cell % kCells, 0, cell / kCells) * kCellSize; };
        std::vector<float> heights;
        std::vector<bool> leadsToSea;
        std::vector<int> open;
        for (int cell = 0; cell < kCells * kCells; ++cell) {
            std::array<Hit, 16> hits;
            const auto found =
                Physics::SphereCast(above(cell), 0.5f, -kUp, 90, hits, LayerMask::All(), Triggers::Ignore);
            // The height of the sphere's centre where it comes to rest, so dropping 68 units from
            // 70 gives 2. Cells where it rests below 0 are the sea, and the search starts from
            // them. The sweep must find something, as the first hit is read.
            heights.push_back(corner.y - found.front().distance);
            leadsToSea.push_back(heights.back() < 0);
            if (leadsToSea.back()) open.push_back(cell);
        }
        // Spreads inland to every cell from which a body can fall, walk or hop to one that leads to the sea.
        while (!open.empty()) {
            const int to = open.back();
            open.pop_back();
            for (int from : {to - 1, to + 1, to - kCells, to + kCells}) {
                // The flag also marks a cell as seen, so each one is queued at most once and the
                // search ends.
                if (from < 0 || from >= kCells * kCells || leadsToSea[from]) continue;
                // The search runs backwards, but the step is judged in the body's direction, out
                // of "from" into "to". Rising from 2 to 3 is still allowed and from 2 to 3.5 is
                // not, while a fall may be of any depth.
                if (heights[to] - heights[from] > kEasyHop) continue;
                leadsToSea[from] = true;
                open.push_back(from);
            }
        }
        // If every cell leads to the sea, the search for a false one stops at the end, 115600;
        // otherwise the message shows where the first trap lies.
        const int trap = std::find(leadsToSea.begin(), leadsToSea.end(), false) - leadsToSea.begin();
        EXPECT_EQ(trap, kCells * kCells) << island << " at " << above(trap).x << ", " << above(trap).z;
    }
}

}  // namespace
