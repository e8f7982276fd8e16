/*
 * Checks how the player's body, camera and animators answer input and surroundings, mostly in an
 * empty sandbox with obstacles spawned by the test. The fixture keeps the camera, the motor and
 * the body's animator, so a test can press a key, let time run and read the outcome from the part
 * that shows it. Timing matters throughout: many checks sit just inside or just outside a grace
 * period, a blend or a camera move.
 */
#include "game/data/Events.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterCamera.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerControl.h"
#include "host/anim/Animator.h"
#include "host/anim/IkChain.h"
#include "host/input/Input.h"
#include "host/physics/CharacterMotor.h"
#include "host/render/Camera.h"
#include "host/ui/WorldText.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;
using testing::ElementsAre;

namespace {

class MovementTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartSandbox();
        camera = player->characterCamera;
        motor = player->character->motor;
        body = player->animator->GetComponent<Animator>();
    }

    void PressJump() {
        // The key is held for two frames so that the press is seen by the game before it is
        // released.
        Input::KeyDown(Key::Space);
        RunFrames(2);
        Input::KeyUp(Key::Space);
    }

    bool RisesWithin(double seconds) {
        // The threshold of 5 upward keeps small vertical movement from counting as a jump.
        return RunUntil([this] { return motor->BaseVelocity().y > 5; }, seconds);
    }
    float CameraDistance() const {
        return glm::distance(camera->GetTransform().Position(), camera->FollowTransform->Position());
    }

    Ref<CharacterCamera> camera;
    Ref<CharacterMotor> motor;
    Ref<Animator> body;
};

TEST_F(MovementTest, RunsEvenlyInEveryFrameAndStopsWhenLocked) {
    Input::KeyDown(Key::W);
    RunSeconds(1.5);
    // After 1.5 seconds the run is at full speed: 10 units a second at 60 frames a second is about
    // 0.167 a frame. Checking the camera frame by frame catches jitter that an average over the
    // half second would hide.
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = camera->GetTransform().Position();
        RunFrames();
        ASSERT_THAT(camera->GetTransform().Position() - before, IsNear(kForward * (10.0f / 60)));
    }
    EXPECT_NEAR(body->GetFloat("Velocity"), 1, 0.01f);

    // W is still down here, so the stop comes from the lock and not from released input. The
    // animator then reads -1, which differs from 1 at full run.
    player->control->canMove = false;
    RunSeconds(1);
    EXPECT_THAT(motor->BaseVelocity(), IsNear(Vec3()));
    EXPECT_EQ(body->GetFloat("Velocity"), -1);
}

TEST_F(MovementTest, JumpCountsShortlyBeforeLandingAndAfterAnEdgeButNotInMidAir) {
    Teleport({0, 6, 0});
    RunSeconds(0.25);
    // This press comes early in the fall, so it must have lapsed by the time the feet touch the
    // ground.
    PressJump();
    EXPECT_FALSE(RisesWithin(1));

    Teleport({0, 6, 0});
    // Below 1.5 the landing is close enough for the press to be kept and carried out on touching
    // down.
    RunUntil([this] { return PlayerPosition().y < 1.5f; });
    PressJump();
    EXPECT_TRUE(RisesWithin(0.3));

    // The jump just made has to be over, or its rise could be taken for the next one.
    RunSeconds(1);
    Teleport({0, 0, 98});
    Input::KeyDown(Key::W);
    // The player runs off the floor's edge; a tenth of a second after losing stable ground a jump
    // still counts, although the feet are in the air.
    RunUntil([this] { return !motor->Ground().isStable; });
    RunSeconds(0.1);
    PressJump();
    EXPECT_TRUE(RisesWithin(0.1));
}

TEST_F(MovementTest, SwimmerStaysBelowTheSurfaceUnlessTheyLeap) {
    // A box 5 high centred at 2.5 reaches from y = 0 to y = 5, so 5 is the surface that the
    // swimmer's reference point is compared with.
    Spawn("{layer: Swim, components: {BoxCollider: {isTrigger: true, center: [0, 2.5, 0], size: [90, 5, 90]}}}");
    RunFrames(3);
    EXPECT_EQ(player->state, Player::PlayerState::Swimming);
    // The view is tilted first because swimming follows it: W then carries the swimmer up against
    // the surface instead of along the bottom.
    camera->UpdateWithInput(1, 0, {0, 90, 0});
    Input::KeyDown(Key::W);
    RunSeconds(4);
    EXPECT_NEAR(player->characterControl->SwimmingReferencePoint->Position().y, 5, 0.1f);
    EXPECT_EQ(body->CurrentState(), "Swim");

    Input::KeyDown(Key::Space);
    EXPECT_TRUE(RunUntil([this] { return PlayerPosition().y > 7; }, 2));
    EXPECT_EQ(player->state, Player::PlayerState::Default);
}

TEST_F(MovementTest, CrouchedBodyStandsUpOnlyWhereThereIsRoom) {
    CharacterControl& control = *player->characterControl;
    control.SetInputs({.CrouchDown = true});
    // The roof spans y from 1.2 to 2.2, which leaves room for the crouched body but not for the
    // standing one. It has to come after the crouch.
    SceneObject& roof = Spawn("components: {BoxCollider: {center: [0, 1.7, 0], size: [5, 1, 5]}}");
    control.SetInputs({.CrouchUp = true});
    RunSeconds(0.2);
    EXPECT_EQ(control.MeshRoot->LocalScale().y, 0.5f);
    // No second CrouchUp is sent, so the body rising now shows that the earlier request was kept
    // until there was room.
    roof.Destroy();
    RunSeconds(0.2);
    EXPECT_EQ(control.MeshRoot->LocalScale().y, 1);
}

TEST_F(MovementTest, FingerAtRestKeepsTurningTheViewButTheMouseDoesNot) {
    for (const int finger : {0, Input::kMouseFinger}) {
        Input::FingerDown(finger, {600, 400});
        RunFrames();
        Input::FingerMove(finger, {620, 400});
        // These frames take in the 20 pixel move itself. The five that follow have no movement at
        // all, so a turn measured there comes from a finger that is merely held down.
        RunFrames(2);
        const Vec3 before = camera->PlanarDirection;
        RunFrames(5);
        EXPECT_EQ(Angle(before, camera->PlanarDirection) > 1, finger == 0);
        Input::FingerUp(finger);
        RunFrames();
    }
}

TEST_F(MovementTest, WallHoldsTheCameraInAndRefusesZooms) {
    // The wall is 1 thick around z = -3.5, so its near face is 3 behind the player, and the camera
    // stops short of it by its check radius.
    SceneObject& wall = Spawn("components: {BoxCollider: {center: [0, 0, -3.5], size: [20, 20, 1]}}");
    RunFrames(2);
    EXPECT_NEAR(CameraDistance(), 3 - camera->ObstructionCheckRadius, 0.01f);
    // The zoom is asked for while the wall is in the way. Had it been stored, the camera would go
    // out to 20 once the wall is gone instead of back to its default distance.
    camera->ZoomOutShowFish(20);
    wall.Destroy();
    RunSeconds(2);
    EXPECT_NEAR(CameraDistance(), camera->DefaultDistance, 0.01f);
}

TEST_F(MovementTest, CameraComesBackFromAFocusAndAShake) {
    const Vec3 home = camera->GetTransform().Position();
    const Ref<Transform> followed = camera->FollowTransform;
    Transform& fish = Spawn("position: [0, 0, 30]").GetTransform();
    camera->ShakeCamera();
    camera->FocusOnTarget(fish, 1, 1);
    // 2.5 seconds outlast the focus, so the distance, heading and field of view are read from a
    // camera that has come to rest.
    RunSeconds(2.5);
    const Vec3 toFish = fish.Position() - camera->GetTransform().Position();
    EXPECT_NEAR(glm::length(toFish), camera->MinDistance + camera->MaxDistance / 1.5f, 0.01f);
    EXPECT_LT(Angle(toFish, camera->GetTransform().Forward()), 0.1f);
    EXPECT_NE(camera->Camera->fieldOfView, 60);

    // The focus and the shake were both started, so both resets are called. Position, followed
    // transform and field of view must then match the start, with nothing left over from either.
    camera->ResetCameraFocus(*followed, 1);
    camera->ResetCamera();
    RunSeconds(1.5);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(home, 0.01f));
    EXPECT_EQ(camera->FollowTransform, followed);
    EXPECT_EQ(camera->Camera->fieldOfView, 60);
}

// As a catch's reveal does: the fish comes up and the camera turns back before the focus has run its course.
TEST_F(MovementTest, AFocusCutShortNeverEndsByFollowingItsTarget) {
    const Vec3 home = camera->GetTransform().Position();
    const Ref<Transform> followed = camera->FollowTransform;
    Transform& fish = Spawn("position: [0, 0, 30]").GetTransform();
    camera->FocusOnTarget(fish, 1, 1);
    // After one second the focus is still under way. The two seconds after the reset are long
    // enough for a leftover step of it to take the camera over, which the checks would then see.
    RunSeconds(1);
    camera->ResetCameraFocus(*followed, 1);
    RunSeconds(2);
    EXPECT_EQ(camera->FollowTransform, followed);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(home, 0.01f));
}

TEST_F(MovementTest, BodyRodAndArmGoThroughACastTogether) {
    const SceneObject& figure = Spawn("template: templates/people/Angler.yaml");
    SceneObject& rod = figure.GetTransform().Find("**/MagmaRod")->GetObject();
    // The rod and its holder are switched on by hand, because the figure is spawned alone, without
    // a player equipping it.
    rod.GetTransform().Parent()->GetObject().SetActive(true);
    rod.SetActive(true);
    CharacterAnimator& animator = *figure.GetComponent<CharacterAnimator>();
    // Joins body state, rod state and arm weight into one string, so a mismatch shows the three
    // together. "Wait IdleFishing 1.0" means the arm is fully on the reel.
    const auto after = [&](double seconds) {
        RunSeconds(seconds);
        return fmt::format("{} {} {:.1f}", figure.GetComponent<Animator>()->CurrentState(),
                           rod.GetComponent<Animator>()->CurrentState(), rod.GetComponent<IkChain>()->positionWeight);
    };

    animator.SetState(CharacterAnimator::kRodOut);
    EXPECT_EQ(after(0.5), "RodMove Idle 0.0");
    animator.PlayCastRod();
    EXPECT_EQ(after(2), "Wait IdleFishing 1.0");
    animator.PlayCastHoldingAnimation();
    EXPECT_EQ(after(2), "Strain Nudge 1.0");
    animator.FishingSuccess();
    // The arm lets go at once while the body still cheers; only later do body and rod return to
    // rest.
    EXPECT_EQ(after(0.5), "Cheer ReelHook 0.0");
    EXPECT_EQ(after(1.5), "RodMove Idle 0.0");

    // A cast that is called off while the arm is still on its way to the reel.
    animator.PlayCastRod();
    RunSeconds(1);
    // The arm's weight must run back to 0 here, and the rest of the cast must not raise it again
    // afterwards.
    animator.CantFishingReset();
    EXPECT_EQ(after(1), "RodMove Idle 0.0");
}

TEST_F(MovementTest, ShopkeeperIsReportedOnceOnComingIntoViewAndOnceOnLeavingIt) {
    std::vector<std::string> notices;
    Kivro::StaticBus<Event_Interact_AddNPC>::Subscribe(
        *player, [&](const Event_Interact_AddNPC& event) { notices.emplace_back(EnumName(event.Npc)); });
    Kivro::StaticBus<Event_Interact_RemoveNPC>::Subscribe(*player, [&] { notices.emplace_back("gone"); });
    Spawn("{layer: Keeper, position: [0, 0, 10], components: {SphereCollider: {}, NPC: {Npc: BoatShop}}}");
    // The shopkeeper is 3 units away but behind the player, so being near is not enough to be
    // reported.
    Teleport({0, 0, 7}, 180);
    EXPECT_THAT(notices, ElementsAre());
    Teleport({0, 0, 7});
    // A step closer keeps him in view and must not report him again; from z = 0 he is 10 units
    // away and counts as gone.
    Teleport({0, 0, 8});
    Teleport({0, 0, 0});
    EXPECT_THAT(notices, ElementsAre("BoatShop", "gone"));
}

TEST_F(MovementTest, ZoneNameShowsOnComingToFishingWaterAndNotAgainUntilAllIsLeft) {
    SceneObject& label = Spawn("components: {WorldText: {}, LookAtCamera: {enabled: false}}");
    // Each zone is 10 wide, so Harbour covers x from 25 to 35 and Lagoon from 35 to 45, with no
    // gap between them. The doubled braces are fmt's escapes for single ones.
    const auto zone = [&](int x, std::string_view name) {
        Spawn(
            fmt::format("{{layer: Water, tag: Water, position: [{}, 0, 0], components: {{BoxCollider: {{isTrigger: "
                        "true, size: [10, 1, 10]}}, FishingArea: {{fishingZone: 'tables/zones.yaml#{}', nameText: "
                        "{}}}}}}}",
                        x, name, label.Path()));
    };
    zone(30, "Harbour");
    zone(40, "Lagoon");
    WorldText& name = *label.GetComponent<WorldText>();
    const auto shownOn = [&](float x) {
        // Clearing the label first means that an empty result says nothing was written at this
        // stop.
        name.SetText("");
        Teleport({x, 0, 0});
        return name.GetText();
    };

    // 22 is 3 short of Harbour's edge, so the name shows on coming near, before the player is in
    // the water.
    const std::string harbour = shownOn(22);
    EXPECT_NE(harbour, "");
    // 48 is just past Lagoon's far edge and still near it. The player went from one zone to the
    // other without leaving the water behind, so no new name appears.
    EXPECT_EQ(shownOn(48), "");
    EXPECT_EQ(CountLogged(LogLevel::Info, "Out Fishing Zone"), 0);
    // 70 is 25 beyond the last edge. This is the departure that gets logged, and it lets the next
    // approach show a name again.
    EXPECT_EQ(shownOn(70), "");
    EXPECT_EQ(CountLogged(LogLevel::Info, "Out Fishing Zone"), 1);
    const std::string lagoon = shownOn(48);
    EXPECT_NE(lagoon, "");
    EXPECT_NE(lagoon, harbour);
}

}  // namespace
