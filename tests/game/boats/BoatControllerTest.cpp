/*
 * Drives a boat's controller in a bare scene and checks its speed, turning, engine sound, parking
 * and behaviour at a locked island. A test gets its boat from Launch, sets throttle or helm, lets
 * the host run frames and then reads speed, position, locks or playing sounds. Inputs stay in
 * force until they are set again, so one call can cover seconds of simulated time.
 */
#include "game/boats/BoatController.h"

#include "game/data/BoatData.h"
#include "game/data/FactorySFX.h"
#include "host/audio/SoundSource.h"
#include "host/physics/RigidBody.h"
#include "support/GameTest.h"

using namespace host;

namespace {

class BoatControllerTest : public GameTest {
protected:
    Game::BoatController& Launch(float maxSpeed, std::shared_ptr<Kivro::AudioConfig> engineSound = {}) {
        auto record = std::make_shared<BoatData>();
        record->boatMaxSpeed = maxSpeed;
        record->sfxMove = std::move(engineSound);
        auto& boat = *Spawn("components: {RigidBody: {}, SphereCollider: {}, BoatController: {}}")
                          .GetComponent<Game::BoatController>();
        boat.InitBoatData(record);
        boat.TurnOnControl();
        return boat;
    }
};

TEST_F(BoatControllerTest, SpeedsUpAndBrakesByStepsAndTurnsAtItsRate) {
    Game::BoatController& boat = Launch(1);
    const auto speedAfterAStep = [&] {
        engine->RunFrame(Time::kPhysicsStep);
        return boat.GetVelocCurrent();
    };
    boat.ControlInputForwardBack(1);
    // With a top speed of 1 the steps give 0.4 and 0.8, and the third stops at the limit of 1
    // instead of reaching 1.2.
    for (const float speed : {0.4f, 0.8f, 1.0f}) EXPECT_NEAR(speedAfterAStep(), speed, 1e-3f);
    boat.ControlInputForwardBack(-1);
    // Reversing the throttle brakes from 1 to exactly 0 within one physics step.
    EXPECT_EQ(speedAfterAStep(), 0);

    std::string shown;
    boat.InitBoatControllUI(boat, [&](const std::string& text) { shown = text; });
    boat.ControlInputForwardBack(-1);
    boat.ControlInputRightLeft(1);
    RunSeconds(2);
    // The text gives forward/back first and right/left second.
    EXPECT_EQ(shown, "-1/1");
    // 60 degrees after two seconds is a turn of about 30 degrees a second.
    EXPECT_NEAR(boat.GetTransform().EulerAngles().y, 60, 1);
    EXPECT_EQ(boat.GetTransform().Position().y, 0);
}

TEST_F(BoatControllerTest, EngineRunsOnlyOnTheThrottleAndAnIdleBoatIsHeldStillAfterASecond) {
    const auto& engineSound = Game::FactorySFX::bgms()[0];
    Game::BoatController& boat = Launch(5, engineSound);
    const RigidBody& body = *boat.GetComponent<RigidBody>();
    const auto enginesHeard = [&] {
        return std::ranges::count_if(Scene::FindAll<SoundSource>(), [&](const Ref<SoundSource>& source) {
            return source->clip == engineSound->clip() && source->IsPlaying();
        });
    };

    boat.ControlInputRightLeft(1);
    RunSeconds(0.5);
    EXPECT_EQ(enginesHeard(), 0);
    boat.ControlInputRightLeft(-1);
    boat.ControlInputForwardBack(1);
    RunSeconds(0.5);
    EXPECT_EQ(enginesHeard(), 1);

    boat.ControlInputForwardBack(-1);
    RunSeconds(0.5);
    EXPECT_EQ(enginesHeard(), 0);
    // Half a second after the throttle is reversed the body can still move; at 1.2 seconds every
    // axis is locked.
    EXPECT_NE(body.Locks(), RigidBody::kLockAll);
    RunSeconds(0.7);
    EXPECT_EQ(body.Locks(), RigidBody::kLockAll);
}

TEST_F(BoatControllerTest, LockedIslandStopsABoatAndSaysWhy) {
    Spawn("{position: [0, 0, 5], components: {BoxCollider: {size: [50, 9, 1]}, LockZoneCollider: {}}}");
    Game::BoatController& boat = Launch(10);
    boat.ControlInputForwardBack(1);
    RunSeconds(1.2);
    EXPECT_LT(boat.GetTransform().Position().z, 4.5f);
    EXPECT_TRUE(IsShowing("This island is currently locked."));
}

}  // namespace
