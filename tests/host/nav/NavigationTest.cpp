/*
 * Checks what the navigation surface finds and how path agents move over it, in small worlds of
 * boxes and terrain. All tests but the first start agents with Send and judge them by HasArrived,
 * and several use Follow to hold them to a rule about their position on the way. Arrival means
 * that the path has ended, so an agent whose goal cannot be reached arrives too, at the last place
 * it could get to. Send gives its agents speed 6, so 30 m takes about 5 s.
 */
#include "host/nav/Navigation.h"

#include "host/nav/PathAgent.h"
#include "support/PhysicsTest.h"

using namespace host;

namespace {

class NavigationTest : public PhysicsTest {
protected:
    SceneObject& AddSurface() {
        // Ties the area Water to the layer Water, the one AddIsland puts its sea box on.
        return Spawn("components: {NavSurface: {size: [300, 60, 300], areas: {Water: [Water]}}}");
    }

    // A round hill with its shore 50 m out, in a sea that runs on beneath it.
    void AddIsland() {
        // The ground is 10 m high in the middle, 0 at 50 m and -4 at 70 m. The sea box is 40 m
        // deep around y = -20, so its top lies at 0 and meets the ground at the shore.
        AddTerrain(80, 2, IslandHeight);
        Spawn(
            "{layer: Water, position: [0, -20, 0], components: {BoxCollider: {size: [900, 40, 900], isTrigger: "
            "true}}}");
        AddSurface();
    }

    static float IslandHeight(float x, float z) { return (50 - std::hypot(x, z)) * 0.2f; }

    PathAgent& Send(Vec3 from, Vec3 to) {
        SceneObject& object = SceneObject::Create("Angler");
        object.GetTransform().SetPosition(from);
        auto& agent = object.AddComponent<PathAgent>();
        agent.speed = 6;
        agent.SetDestination(to);
        return agent;
    }

    // A path is still pending straight after SetDestination, so without the first check an agent
    // that has not set out could pass for one that has arrived.
    static bool HasArrived(const PathAgent& agent) {
        return !agent.IsPathPending() && agent.RemainingDistance() <= agent.stoppingDistance && !agent.HasPath();
    }

    // Checks the agent's position in each frame, and answers with the last.
    Vec3 Follow(PathAgent& agent, const std::function<bool(Vec3)>& isAllowed) {
        // Breaking the rule ends the run as well, and RunUntil then succeeds. It is the check of
        // HasArrived below that fails, and it prints where the agent was at that moment.
        const auto isOver = [&] { return HasArrived(agent) || !isAllowed(agent.GetTransform().Position()); };
        EXPECT_TRUE(RunUntil(isOver, 60));
        EXPECT_TRUE(HasArrived(agent)) << "at " << testing::PrintToString(agent.GetTransform().Position());
        // The position is read some frames after arrival, so an agent that drifts on once it has
        // arrived gives a wrong answer.
        RunFrames(6);
        return agent.GetTransform().Position();
    }
};

}  // namespace

TEST_F(NavigationTest, WaterIsFoundOnlyUnderTheOpenSky) {
    AddIsland();
    AddBox("Pier", {60, 1, 0}, {30, 0.2f, 4});
    const AreaMask water = Navigation::Area("Water");

    // Height counts towards the 5 m of the search: from y = 3 the sea at 0 is in reach, but from y
    // = 6 it is not.
    EXPECT_THAT(Navigation::SamplePosition({-100, 3, 7}, 5, water).value(), IsNear(Vec3(-100, 0, 7), 0.25f));
    EXPECT_THAT(Navigation::SamplePosition({0, 0.5f, 47}, 5, water).value(), IsNear(Vec3(0, 0, 50), 1.5f));
    // The pier covers z from -2 to 2, and the water below it does not count, so the nearest answer
    // lies beside it.
    EXPECT_GE(std::abs(Navigation::SamplePosition({65, 0, 0}, 5, water).value().z), 2);
    // The ground here is 6 m high and the shore 30 m off, so all water within reach is under the
    // hill.
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 20}, 5, water)) << "under the island";
    EXPECT_FALSE(Navigation::SamplePosition({-100, 6, 7}, 5, water)) << "too high";
    EXPECT_FALSE(Navigation::SamplePosition({200, 0, 0}, 5, water)) << "outside the surface";
    // The ground 70 m out is at -4, so the search starts right on the sea floor and still has to
    // find nothing to walk on.
    EXPECT_FALSE(Navigation::SamplePosition({-70, -4, 0}, 5, Navigation::Area("Walkable"))) << "the sea floor";
    EXPECT_FALSE(Navigation::SamplePosition({-100, 0, 7}, 5, Navigation::Area("Lava")));
}

TEST_F(NavigationTest, AnAgentCrossesAHillOnTheRealGroundAndGoesOutOnAPier) {
    AddIsland();
    AddBox("Pier", {58, 0.9f, 0}, {30, 0.2f, 2});
    PathAgent& agent = Send({-40, IslandHeight(-40, 9), 9}, {72, 1, 0});
    EXPECT_TRUE(agent.IsPathPending());
    // The deck's top is at 1 and its inland end, at x = 43, is buried in ground 1.4 m high. The
    // agent steps over at about x = 45, so past x = 42 it need only stay above 0.9.
    const Vec3 end = Follow(
        agent, [](Vec3 at) { return at.x > 42 ? at.y > 0.9f : std::abs(at.y - IslandHeight(at.x, at.z)) < 0.1f; });
    EXPECT_THAT(end, IsNear(Vec3(72, 1, 0), 0.2f));
    EXPECT_LT(Angle(agent.GetTransform().Forward(), kRight), 10);
}

TEST_F(NavigationTest, AnAgentTakesALongWayRoundAWall) {
    AddFloor();
    AddSurface();
    AddBox("Wall", {0, 1.5f, 0}, {130, 3, 1});
    PathAgent& agent = Send({0, 0, -5}, {0, 0, 5});
    // The wall reaches 65 m to either side and 0.5 m to the front and back. A goal 10 m away thus
    // costs a walk of about 130 m, some 22 s.
    const Vec3 end = Follow(agent, [](Vec3 at) { return std::abs(at.x) > 65.1f || std::abs(at.z) > 0.6f; });
    EXPECT_THAT(end, IsNear(Vec3(0, 0, 5), 0.2f));
}

TEST_F(NavigationTest, AnAgentStopsAtTheShoreWhenItsGoalIsOverTheWater) {
    AddIsland();
    AddBox("Rock", {70, 0, 0}, {6, 0.6f, 6});
    PathAgent& agent = Send({30, 4, 0}, {70, 0.3f, 0});
    // The rock stands alone in the sea with its top at 0.3. The ground falls below -0.2 from 51 m
    // out, so the agent may not wade any further than that.
    EXPECT_GT(Follow(agent, [](Vec3 at) { return at.y > -0.2f; }).x, 45);
}

TEST_F(NavigationTest, AgentsCopeWithBeingDisabledMovedAndLeftWithoutAMesh) {
    AddFloor();
    SceneObject& surface = AddSurface();
    PathAgent& agent = Send({}, {30, 0, 0});
    Transform& transform = agent.GetTransform();
    RunSeconds(1);
    EXPECT_NEAR(agent.Velocity().x, 6, 0.1f);
    EXPECT_NEAR(agent.RemainingDistance(), 30 - transform.Position().x, 0.5f);

    agent.SetEnabled(false);
    const Vec3 stop = transform.Position();
    EXPECT_FALSE(agent.IsOnMesh());
    agent.SetEnabled(true);
    RunSeconds(1);
    // Disabling drops the destination: once enabled again, the agent stays put until
    // SetDestination is called anew.
    EXPECT_EQ(transform.Position(), stop);

    agent.SetDestination({30, 0, 0});
    RunSeconds(0.5);
    transform.SetPosition({30, 0, 20});
    // Moved by its transform in the middle of a path, the agent must carry on to the same goal
    // from its new place.
    EXPECT_THAT(Follow(agent, [](Vec3 at) { return at.x > 28; }), IsNear(Vec3(30, 0, 0), 0.2f));

    agent.SetDestination({});
    RunSeconds(0.5);
    surface.DestroyNow();
    RunFrames();
    EXPECT_FALSE(agent.IsOnMesh());
    // Losing the surface ends the path, so code that waits for an arrival does not wait for ever.
    EXPECT_TRUE(HasArrived(agent));
}

TEST_F(NavigationTest, AHundredAgentsPassEachOtherAndAllArrive) {
    AddFloor();
    AddSurface();
    std::vector<PathAgent*> agents;
    for (int pair = 0; pair < 50; ++pair) {
        const float x = pair * 3.0f - 75;
        agents.push_back(&Send({x, 0, -15}, {x, 0, 15}));
        agents.push_back(&Send({x, 0, 15}, {x, 0, -15}));
    }
    float closest = INFINITY;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (size_t i = 0; i < agents.size(); i += 2) {
                // Compares the two agents of a pair, which walk head-on along the same x. It runs
                // before the arrival check, so the last positions count as well.
                closest = std::min(closest, glm::distance(agents[i]->GetTransform().Position(),
                                                          agents[i + 1]->GetTransform().Position()));
            }
            return std::ranges::all_of(agents, [](const PathAgent* agent) { return HasArrived(*agent); });
        },
        20));
    EXPECT_GT(closest, 0.7f);
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_NEAR(agents[i]->GetTransform().Position().z, i % 2 ? -15 : 15, 0.5f);
}

TEST_F(NavigationTest, AgentsThatMeetOnANarrowPierSqueezePast) {
    // The test lays no other ground, so both agents have to pass within a width of 1.2 m.
    AddBox("Pier", {}, {1.2f, 0.2f, 40});
    AddSurface();
    PathAgent& outward = Send({0, 0, -15}, {0, 0, 15});
    PathAgent& homeward = Send({0, 0, 15}, {0, 0, -15});
    ASSERT_TRUE(RunUntil([&] { return HasArrived(outward) && HasArrived(homeward); }, 15));
    EXPECT_GT(outward.GetTransform().Position().z, 14);
    EXPECT_LT(homeward.GetTransform().Position().z, -14);
}
