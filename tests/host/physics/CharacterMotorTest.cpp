/*
 * Drives a CharacterMotor over slopes, steps, ledges, walls and moving ground and checks where it
 * ends up. The motor asks its controller, here Walker, for a velocity, and Walker makes it from
 * the wish that the test has set. A test usually builds the ground, settles the body with StandAt,
 * moves it with Walk and compares the position. Walker also counts the times the body lost stable
 * ground, which shows small hops that the end position would hide.
 */
#include "host/physics/CharacterMotor.h"

#include "support/PhysicsTest.h"

using namespace host;
using testing::Contains;

namespace {

// Steers as a player's body does: along the ground when it has some, else falling, or straight ahead when swimming.
class Walker : public Component, public MotorController {
public:
    void UpdateVelocity(Vec3& velocity, float seconds) override {
        // Comes first, since a swimmer has no stable ground and would otherwise fall.
        if (swims) {
            velocity = wish;
        } else if (!motor->Ground().isStable) {
            velocity.y -= 30 * seconds;
        } else if (std::exchange(jumps, false)) {
            // Releases the body from the ground, so that the upward velocity is not held back by
            // it.
            motor->ForceUnground();
            velocity = wish * 0.45f + kUp * 11.0f;
        } else {
            // Multiplying by the length keeps the full speed along the slope, so 10 m/s uphill
            // covers less than 10 m on the map.
            const Vec3 target = motor->DirectionAlongSurface(wish, motor->Ground().normal) * glm::length(wish);
            velocity = Lerp(velocity, target, Smoothing(15, seconds));
        }
    }

    // Adds 1 when the ground was stable in the last update and no longer is, so a jump counts as
    // well.
    void PostGroundingUpdate(float) override { takeOffs += motor->LastGround().isStable && !motor->Ground().isStable; }
    bool IsColliderValidForCollisions(Collider& collider) override { return collider.Name() != "Curtain"; }

    Ref<CharacterMotor> motor;
    Vec3 wish;
    bool jumps = false;
    bool swims = false;
    int takeOffs = 0;
};

class CharacterMotorTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The base class goes first, since the player is spawned into what it sets up.
        PhysicsTest::SetUp();
        SceneObject& player = Spawn("{name: Player, components: {RigidBody: {}, CharacterMotor: {}}}");
        motor = player.GetComponent<CharacterMotor>();
        walker = player.AddComponent<Walker>();
        walker->motor = motor;
        motor->SetController(*walker);
    }

    void StandAt(Vec3 position) {
        walker->wish = {};
        // UpdateVelocity only eases the velocity towards the wish, so the last walk needs time to
        // die down before the body is moved. In the air that would not help, as the wish has no
        // effect there.
        RunSeconds(motor->Ground().isStable ? 0.6 : 0);
        motor->SetPosition(position);
        RunSeconds(1);
        // Reset after the body has settled, so that dropping and landing do not count as lost
        // ground.
        walker->takeOffs = 0;
    }

    Vec3 Walk(Vec3 wish, double seconds) {
        // The wish stays set afterwards, and the body walks on in later frames until it is
        // changed.
        walker->wish = wish;
        RunSeconds(seconds);
        return motor->Position();
    }

    Ref<CharacterMotor> motor;
    Ref<Walker> walker;
};

constexpr Vec3 kRun{0, 0, 10};

}  // namespace

TEST_F(CharacterMotorTest, SlopesAreWalkedUpToTheLimitWithoutCreeping) {
    for (const float degrees : {10.0f, 35.0f, 55.0f, 65.0f, 85.0f}) {
        SCOPED_TRACE(degrees);
        const float rise = std::tan(glm::radians(degrees));
        SceneObject& hill = AddTerrain(60, 1, [&](float, float z) { return std::max(z, 0.0f) * rise; });
        StandAt({0.3f, 0, -2});
        const Vec3 top = Walk(kRun, 1.5);
        EXPECT_NEAR(top.x, 0.3f, 0.01f);
        if (degrees < motor->maxSlope) {
            // 1.5 s at 10 m/s are 15 m, less 2 m to the foot of the slope and about 0.6 m lost in
            // gaining speed. At 10 degrees the remaining 12.4 m lead up about 2.2 m.
            EXPECT_NEAR(top.y, 12.4f * std::sin(glm::radians(degrees)), 0.7f);
            const Vec3 rest = Walk({}, 1.5);
            // Standing still for 5 s may not move the body by more than a tenth of a millimetre,
            // so even a slow slide downhill fails.
            EXPECT_THAT(Walk({}, 5), IsNear(rest, 1e-4f));
            EXPECT_NEAR(Walk(-kRun, 2).y, 0, 0.02f);
        } else {
            EXPECT_LT(top.y, 0.05f);
            // Too steep a slope may only stop the part of the motion that goes into it, not the
            // part along it.
            EXPECT_GT(Walk({7, 0, 7}, 1).x, 6) << "along its foot";
        }
        EXPECT_EQ(walker->takeOffs, 0);
        hill.DestroyNow();
    }
}

TEST_F(CharacterMotorTest, StepsAreClimbedUpToTheLimitAtAnySpeed) {
    AddFloor();
    for (const float height : {0.05f, 0.25f, 0.48f, 0.56f, 1.2f}) {
        // The front of the step is at z = 1 and its top at the given height.
        SceneObject& step = AddBox("Step", {0, height / 2, 31}, {60, height, 60});
        // The slowest walk gets 1.5 m in 2.5 s, just past the edge. The last one meets the step at
        // a flat angle and stays on it, as 9.5 m/s lead to less than the 30 m where it ends
        // sideways.
        for (const Vec3& wish : {Vec3(0, 0, 0.6f), Vec3(0, 0, 3), kRun, Vec3(9.5f, 0, 2)}) {
            SCOPED_TRACE(fmt::format("{} high at {}", height, wish.z));
            StandAt({});
            EXPECT_NEAR(Walk(wish, 2.5).y, height < motor->maxStepHeight ? height : 0, 0.02f);
            // Walking back takes a little longer than the way there, so the body is surely down
            // again.
            EXPECT_NEAR(Walk(-wish, 2.8).y, 0, 0.02f);
            EXPECT_EQ(walker->takeOffs, 0);
        }
        step.DestroyNow();
    }
}

TEST_F(CharacterMotorTest, StairsAreRunUpAndDownWhileLeaningOnTheWall) {
    AddFloor();
    // The wall's face is at x = 0.51, and the sideways part of the wish presses the body against
    // it all the way.
    AddBox("Wall", {1, 5, 0}, {0.98f, 10, 90});
    for (int stair = 1; stair <= 12; ++stair)
        AddBox("Stair", {0, stair * 0.3f - 0.15f, 22 + stair * 0.4f}, {4, 0.3f, 40});
    StandAt({});
    const Vec3 top = Walk({3, 0, 9.5f}, 1.5);
    EXPECT_NEAR(top.y, 3.6f, 0.02f);
    EXPECT_GT(top.z, 11.5f);
    EXPECT_NEAR(Walk({3, 0, -9.5f}, 2).y, 0, 0.02f);
    EXPECT_EQ(walker->takeOffs, 0);
}

TEST_F(CharacterMotorTest, SeamsAndGapsBetweenPlanksCostNoSpeedAndFramesAreEven) {
    for (int plank = 0; plank < 100; ++plank) {
        // Planks 0.4 m long at every 0.45 m leave gaps of 5 cm, while the rails beside them meet
        // without one.
        AddBox("Plank", {500, -0.05f, plank * 0.45f}, {3, 0.1f, 0.4f});
        AddBox("Rail", {501, 1, plank * 0.45f}, {0.98f, 2, 0.45f});
    }
    StandAt({500, 0, 0});
    Walk({2, 0, 10}, 1);
    for (int frame = 0; frame < 150; ++frame) {
        // Changes the kind of body back and forth, three frames on and four off, which must not
        // show in the motion.
        motor->GetComponent<RigidBody>()->SetKinematic(frame % 7 < 3);
        const Vec3 before = motor->GetTransform().Position();
        RunFrames();
        // A frame at 10 m/s is 0.167 m, and neither a gap nor a seam may take more than 3 mm from
        // it.
        ASSERT_THAT(motor->GetTransform().Position() - before, IsNear(kRun / 60.0f, 0.003f)) << frame;
    }
    EXPECT_EQ(walker->takeOffs, 0);
}

TEST_F(CharacterMotorTest, ALedgeHoldsABodyThatStandsAndLetsGoOfOneThatRuns) {
    AddFloor(10);
    // The middle of the body is past the edge here, and only a part of its round bottom still
    // rests on the floor.
    StandAt({0, 0, 5.3f});
    EXPECT_TRUE(motor->Ground().isStable);
    EXPECT_NEAR(motor->Position().z, 5.3f, 0.02f);
    EXPECT_NEAR(Walk(-kRun, 0.5).y, 0, 0.02f);

    walker->wish = kRun;
    ASSERT_TRUE(RunUntil([&] { return !motor->Ground().isStable; }));
    // The body has to leave the edge level and at full speed, not be drawn down over it first.
    EXPECT_GT(motor->Position().y, -0.06f);
    EXPECT_GT(motor->BaseVelocity().z, 9.5f);
}

TEST_F(CharacterMotorTest, ACornerStopsTheBodyDeadAndReportsItsWalls) {
    AddFloor();
    // Stands across the way, but Walker declares it invalid for collisions, so the body must walk
    // through.
    AddBox("Curtain", {0, 1, 2}, {9, 9, 0.1f});
    auto& left = AddBox("Left", {-2, 1, 5}, {0.1f, 4, 20}, {0, 20, 0}).AddComponent<ContactLog>();
    AddBox("Right", {2, 1, 5}, {0.1f, 4, 20}, {0, -20, 0});
    StandAt({1, 0, 0});
    const Vec3 corner = Walk(kRun, 2);
    // The walls lean in towards x = 0. At z = 8.86 each face is about 0.51 m from the middle line,
    // which is all the room the body needs.
    EXPECT_THAT(corner, IsNear(Vec3(0, 0, 8.86f), 0.05f));
    for (int frame = 0; frame < 20; ++frame) ASSERT_THAT(Walk(kRun, kFrameSeconds), IsNear(corner, 1e-4f));
    EXPECT_LT(Walk(-kRun, 0.5).z, 5);
    // Pressing into the corner for many frames must stay one contact and not flicker between entry
    // and exit.
    EXPECT_THAT(left.lines, testing::ElementsAre("collision enter Player", "collision exit Player"));
}

TEST_F(CharacterMotorTest, ABodyWedgedInAGullyCanStandAndJump) {
    // Both sides rise at about 72 degrees. Neither could be stood on alone, but wedged between
    // them the body must count as standing.
    AddTerrain(10, 2, [](float x, float) { return std::abs(x) * 3; });
    StandAt({0.5f, 5, 0});
    EXPECT_TRUE(motor->Ground().isStable);
    const Vec3 bottom = Walk(kRun, 0.5);
    EXPECT_GT(bottom.z, 4);
    walker->jumps = true;
    // After 0.3 s a jump at 11 m/s under a pull of 30 has risen 3.3 - 1.35 = 1.95 m.
    EXPECT_GT(Walk({}, 0.3).y, bottom.y + 1.5f);
}

TEST_F(CharacterMotorTest, ASwimmerSlidesUpABeach) {
    AddTerrain(30, 2, [](float, float z) { return z * 0.4f; });
    motor->SetGroundSolving(false);
    walker->swims = true;
    motor->SetPosition({0, -1, -10});
    // The wish is level, so all the height comes from sliding along the sand, which the swimmer
    // meets near z = -2.5.
    EXPECT_GT(Walk({0, 0, 4}, 4).y, 1.5f);
    EXPECT_FALSE(motor->Ground().foundAnyGround);
}

TEST_F(CharacterMotorTest, ABodyPlacedInsideSomethingComesOutOnTop) {
    AddTerrain(10, 2, [](float x, float) { return x * 0.3f; });
    StandAt({0, -0.8f, 0});
    // A round bottom touches a slope beside its middle, so the feet end a little above the ground,
    // about 0.02 m for a radius of half a metre.
    EXPECT_THAT(motor->Position(), IsNear(Vec3(0, 0.03f, 0), 0.02f));
}

// Under a deck too low for it, as where a pier's deck runs inland over a rising beach, a body that is in the ground is
// lifted out and held there with its head in the deck, and walks on; it is never left in the ground, nor pushed further
// in, to fall out beneath the island.
TEST_F(CharacterMotorTest, ABodyTooTallForTheRoomUnderADeckIsHeldOutOfTheGround) {
    AddFloor();
    for (const float tooTall : {0.01f, 0.03f, 0.08f}) {
        // Puts the underside at 2 - tooTall, for example at 1.97 for 0.03.
        SceneObject& deck = AddBox("Deck", {0, 2 - tooTall + 0.5f, 0}, {6, 1, 6});
        for (const float start : {-0.06f, -0.03f, 0.0f, 0.02f}) {
            SCOPED_TRACE(fmt::format("{} m too tall, from {} m", tooTall, start));
            motor->SetPosition({0, start, 0});
            RunFrames(5);
            EXPECT_GT(motor->Position().y, -0.005f);
            EXPECT_GT(Walk({0, 0, 2}, 0.5).y, -0.005f);
            // Takes the speed off before the body is placed for the next start.
            Walk({}, 0.2);
        }
        deck.Destroy();
        RunFrames();
    }
}

TEST_F(CharacterMotorTest, APassengerRidesSetsOffTriggersAndGetsOffWhereTheSeatIs) {
    AddFloor();
    SceneObject& island = AddBox("Island", {}, Vec3(10));
    island.GetComponent<Collider>()->SetTrigger(true);
    auto& log = island.AddComponent<ContactLog>();
    Transform& home = SceneObject::Create("Home").GetTransform();
    Transform& seat = SceneObject::Create("Seat").GetTransform();
    Transform& body = motor->GetTransform();
    StandAt({});
    EXPECT_THAT(log.lines, Contains("trigger enter Player"));

    motor->SetEnabled(false);
    body.SetParent(seat);
    seat.SetPosition({30, 0, 0});
    RunFrames(3);
    // The exit must come although the motor is off and the body was moved only by its parent.
    EXPECT_THAT(log.lines, Contains("trigger exit Player"));

    motor->SetEnabled(true);
    motor->SetPose(seat.Position(), seat.Rotation());
    body.SetParent(home);
    // This puts the transform at Home, away from the seat. The pose given to the motor has to win
    // over it in the next frame.
    body.SetLocalPosition({});
    RunFrames();
    EXPECT_THAT(body.Position(), IsNear(seat.Position(), 0.02f));
}

TEST_F(CharacterMotorTest, ATurningPlatformCarriesTheBody) {
    SceneObject& platform = AddFloor(10);
    platform.AddComponent<RigidBody>().SetKinematic(true);
    StandAt({0, 0, 3});
    for (int frame = 0; frame < 45; ++frame) {
        platform.GetTransform().Rotate({0, 2, 0});
        RunFrames();
        // The turn reported for each frame must be the 2 degrees the platform has just made.
        ASSERT_THAT(motor->GroundBodyTurn() * kForward, IsNear(Euler(0, 2, 0) * kForward));
    }
    // 45 turns of 2 degrees make 90, which takes the body from z = 3 to x = 3 and turns it to face
    // right.
    EXPECT_THAT(Walk({}, 0.1), IsNear(Vec3(3, 0, 0), 0.02f));
    EXPECT_THAT(motor->Forward(), IsNear(kRight));
}

TEST_F(CharacterMotorTest, ALongWalkOverRoughGroundNeverSinksOrSticks) {
    for (const float roughness : {0.5f, 3.0f}) {
        SCOPED_TRACE(roughness);
        const bool isWalkable = roughness < 1;
        SceneObject& terrain = AddTerrain(80, 1.5f, [&](float x, float z) {
            // The second wave changes so fast that neighbouring points of the terrain get
            // unrelated heights. It works as noise, yet is the same in each run.
            return 3 * std::sin(x * 0.13f) * std::cos(z * 0.11f) + roughness * std::sin(x * 91.7f + z * z * 3.3f);
        });
        StandAt({0, 8, 0});
        int airborneLegs = 0;
        for (int leg = 0; leg < 600; ++leg) {
            const Vec3 start = motor->Position();
            const Vec3 inward = Normalized(Vec3(-start.x, 0, -start.z)) * 10.0f;
            // Beyond 40 m the body is sent back to the middle, so it does not run off the terrain.
            // A leg is 40 frames, at most 6.7 m at this speed.
            walker->wish = glm::length(start) > 40 ? inward : Euler(0, Random().Real(0.0f, 360.0f), 0) * kRun;
            // Set in each leg, so a jump that found no ground to start from lapses instead of
            // coming later.
            walker->jumps = !isWalkable && leg % 3 == 0;
            bool hasStood = false;
            for (int frame = 0; frame < 40; ++frame) {
                RunFrames();
                hasStood |= motor->Ground().isStable;
                // Looks down from 1 m above the feet, and finding nothing there means that the
                // body is below the terrain.
                ASSERT_TRUE(Physics::Raycast(motor->Position() + kUp, -kUp, 30)) << "fell through on leg " << leg;
                std::array<Collider*, 1> overlaps;
                ASSERT_TRUE(motor->Overlap(overlaps, LayerMask::All(), Triggers::Ignore).empty()) << leg;
            }
            // Counts legs in a row without any stable ground. Up to three may come from jumps and
            // slides, but four mean that the body is stuck.
            airborneLegs = hasStood ? 0 : airborneLegs + 1;
            ASSERT_LT(airborneLegs, 4) << leg;
            if (isWalkable) {
                ASSERT_GT(glm::distance(motor->Position(), start), 4.2f) << leg;
            }
        }
        // Works both ways: walkable ground must never let go of the body, and on the rough ground,
        // where it jumps, it must have taken off.
        EXPECT_EQ(walker->takeOffs == 0, isWalkable);
        terrain.DestroyNow();
    }
}
