/*
 * Checks rigid bodies: how they rest, fall and move, which contacts they report, and what happens
 * when scripts move or destroy things meanwhile. AddBody makes the body under test and hangs a
 * ContactLog on it, and the tests compare the log's lines, in order, with what should have been
 * touched. The log's onContact handler lets a test step in during a contact. Expected distances
 * follow from 60 frames a second.
 */
#include "support/PhysicsTest.h"

using namespace host;
using testing::ElementsAre;

namespace {

class BodyTest : public PhysicsTest {
protected:
    RigidBody& AddBody(Vec3 position, const std::string& collider, const std::string& settings = "") {
        // Doubled braces are literal ones in fmt. With "BoxCollider: {}" and no settings this
        // gives {name: Body, components: {RigidBody: {}, BoxCollider: {}}}.
        SceneObject& object =
            Spawn(fmt::format("{{name: Body, components: {{RigidBody: {{{}}}, {}}}}}", settings, collider));
        object.GetTransform().SetPosition(position);
        // The log of the latest body replaces that of an earlier one.
        log = object.AddComponent<ContactLog>();
        return *object.GetComponent<RigidBody>();
    }

    Ref<ContactLog> log;
};

constexpr char kBobber[] = "SphereCollider: {radius: 0.05, isTrigger: true}";
constexpr char kHull[] = "CapsuleCollider: {radius: 1, height: 4, axis: Z}";

}  // namespace

TEST_F(BodyTest, ABodyLandsSleepsAndFallsAgainWhenItsFloorGoes) {
    SceneObject& floor = AddFloor();
    RigidBody& body = AddBody({0, 3, 0}, "BoxCollider: {}");
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.03f);

    // The body is asleep by now, so taking the floor away has to wake it and also report the end
    // of the contact.
    floor.SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(body.Velocity().y, -9.8f, 0.4f);
    EXPECT_THAT(log->lines, ElementsAre("collision enter Floor", "collision exit Floor"));
}

TEST_F(BodyTest, TheLayerMatrixLetsABodyThroughSolidsAndTriggers) {
    AddFloor();
    AddBox("Zone", {0, 1, 0}, Vec3(1)).GetComponent<Collider>()->SetTrigger(true);
    RigidBody& body = AddBody({0, 3, 0}, "SphereCollider: {}");
    // The layer is set before any frame has run, so the body has touched nothing in its old one.
    body.GetObject().SetLayer(Layer::Named("Ghost"));
    RunSeconds(2);
    // A free fall of 2 s covers almost 20 m, so from 3 m up the body ends well below -10 unless
    // something held it.
    EXPECT_LT(body.GetTransform().Position().y, -10);
    EXPECT_THAT(log->lines, testing::IsEmpty());
}

TEST_F(BodyTest, AFastTriggerIsLeftAtTheFirstThinSurface) {
    const auto flat = [](float, float) { return 0.0f; };
    AddTerrain(1, 2000, flat).GetComponent<Collider>()->SetTrigger(true);
    AddBox("Sea floor", {0, -0.3f, 0}, {2000, 0.01f, 2000});
    RigidBody& bobber = AddBody({400, 7, 0}, kBobber);
    log->onContact = [&](SceneObject&) { bobber.SetKinematic(true); };
    // At 150 m/s the bobber covers 2.5 m in a frame, far more than the 0.3 m between the terrain
    // and the sea floor.
    bobber.AddImpulse({30, -150, 0});

    RunSeconds(1);
    EXPECT_THAT(log->lines, ElementsAre("trigger enter Terrain"));
    // Its middle stops one radius above the terrain. Down to there it falls 6.95 m, and 6.95 / 150
    // * 30 gives the 1.39 m it went sideways.
    EXPECT_THAT(bobber.GetTransform().Position(), IsNear(Vec3(401.39f, 0.05f, 0), 0.02f));
}

TEST_F(BodyTest, ATriggerThatNobodyStopsFliesOn) {
    AddBox("Pane", {0, 0, 5}, {9, 9, 0.01f});
    RigidBody& bobber = AddBody({}, kBobber, "useGravity: false");
    bobber.AddImpulse(kForward * 100.0f);
    RunSeconds(0.5);
    // The pane is 1 cm thick and the bobber flies over 1.6 m in a frame, yet both the entry and
    // the exit have to be seen.
    EXPECT_THAT(log->lines, ElementsAre("trigger enter Pane", "trigger exit Pane"));
    EXPECT_GT(bobber.GetTransform().Position().z, 40);
}

TEST_F(BodyTest, ContactsComeInOrderAndSurviveDestructionInAHandler) {
    AddTerrain(1, 50, [](float, float) { return 0.0f; });
    SceneObject& crate = AddBox("Crate", {}, Vec3(0.1f));
    SceneObject& doomed = AddBox("Doomed", {}, Vec3(9));
    RigidBody& body = AddBody({}, "BoxCollider: {isTrigger: true}", "isKinematic: true");
    log->onContact = [&](SceneObject& other) {
        // Doomed overlaps the body too and its contact would come next, but an object destroyed by
        // an earlier handler must not be reported any more.
        if (&other == &crate) doomed.DestroyNow();
    };
    RunFrames(5);
    EXPECT_THAT(log->lines, ElementsAre("trigger enter Terrain", "trigger enter Crate"));

    int exits = 0;
    log->onContact = [&](SceneObject&) {
        ++exits;
        // The body leaves both the terrain and the crate, but the first exit destroys it, so the
        // second must not reach its log.
        body.GetObject().DestroyNow();
    };
    body.GetTransform().SetPosition({0, 5, 0});
    RunFrames(5);
    EXPECT_EQ(exits, 1);
}

TEST_F(BodyTest, FramesShowEvenMotionWhateverTheParentDoes) {
    Transform& angler = SceneObject::Create("Angler").GetTransform();
    RigidBody& bobber = AddBody({}, kBobber, "useGravity: false");
    bobber.GetTransform().SetParent(angler);
    bobber.AddImpulse(kForward * 6.0f);
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = bobber.GetTransform().Position();
        angler.Rotate({0, 7, 0});
        angler.SetPosition(angler.Position() + kRight);
        RunFrames();
        // 6 m/s is 0.1 m a frame in world space, although the parent turns by 7 degrees and moves
        // 1 m each time.
        ASSERT_THAT(bobber.GetTransform().Position() - before, IsNear(kForward * 0.1f));
    }
}

TEST_F(BodyTest, ABodyThatIsCarriedByHandAndGrownFromNothingStillSpins) {
    AddFloor();
    RigidBody& fish = AddBody({0, 5, 0}, "BoxCollider: {}");
    fish.AddTorqueImpulse({0, 900, 0});
    for (int frame = 0; frame < 15; ++frame) {
        // The first scale is 0, and neither that nor the positions set by hand may use up the
        // spin, which was given only once.
        fish.GetTransform().SetLocalScale(Vec3(frame / 15.0f));
        fish.GetTransform().SetPosition({frame, 5, 0});
        RunFrames();
        ASSERT_THAT(fish.GetTransform().Position(), IsNear(Vec3(frame, 5, 0), 0.06f));
    }
    // 15 frames are a quarter of a second, so 90 degrees mean a full turn each second.
    EXPECT_NEAR(fish.GetTransform().EulerAngles().y, 90, 15);
}

TEST_F(BodyTest, ABoatWithAPassengerStopsAtABeachAndBacksOff) {
    AddTerrain(40, 2, [](float, float z) { return (z - 30) * 0.05f; });
    RigidBody& boat = AddBody({}, kHull, "locks: [MoveY, TurnX, TurnZ]");
    // The passenger sits inside the hull as its child and must neither push the boat nor appear in
    // its log.
    Spawn("components: {RigidBody: {}, CharacterMotor: {}}", boat.GetTransform());
    const auto drive = [&](float speed, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Set anew in each frame, so the boat keeps pressing against the sand instead of
            // coming to rest there.
            boat.SetVelocity(kForward * speed);
            boat.SetAngularVelocity({});
            RunFrames();
        }
        return boat.GetTransform().Position();
    };

    // The hull touches the sand 9 m out bow first, and 10 m out once it has swung broadside.
    const Vec3 aground = drive(15, 600);
    EXPECT_NEAR(aground.z, 9.6f, 0.8f);
    // 60 frames at 5 m/s make 5 m, so the sand must let go of the hull at once.
    EXPECT_THAT(drive(-5, 60), IsNear(aground - kForward * 5.0f, 0.3f));
    EXPECT_EQ(boat.GetTransform().Position().y, 0);
    // One entry and one exit mean that the contact held through all the frames of pushing.
    EXPECT_THAT(log->lines, ElementsAre("collision enter Terrain", "collision exit Terrain"));
}
