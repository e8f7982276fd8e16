/*
 * Plays the boat service the way a player would: teleport to a place, tap the boat slot, tap Drive
 * and steer with the keys. SetUp stores the chosen boat's name and hands over the rod before the
 * game starts. Launch has to come before Board, because Board finds its spot from the current
 * boat. The tests then look at the player's state and position and at whether a boat is still out.
 */
#include "game/boats/BoatController.h"
#include "game/boats/BoatManager.h"
#include "game/boats/BoatObjectManager.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBoat.h"
#include "game/player/Character.h"
#include "host/input/Input.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;
using State = Player::PlayerState;

namespace {

class BoatServiceTest : public GameTest {
protected:
    static constexpr Vec3 kOpenSea{150, -1.2f, -60};

    void SetUp() override {
        GameTest::SetUp();
        DataPlayer::currentBoatData() = "Rowboat";
        GiveTheRod();
        StartGame();
    }

    // Empty when no boat is out, which the tests use to tell that one was refused or has gone.
    Ref<BoatObjectManager> Boat() const { return player->boatManager->CurrentBoat(); }

    // The wait lets the new boat finish growing, since Drive isn't offered before that.
    void Launch() {
        Teleport(kOpenSea);
        Tap("Slots/Boat");
        RunSeconds(0.6);
    }

    // Goes to a spot 3 units beside the boat. A failed assertion leaves this helper but not the
    // test that called it, which runs on with the failure recorded.
    void Board() {
        Teleport(Boat()->GetTransform().Position() + Vec3(3, -1.2f, 0));
        Tap("Drive");
        ASSERT_EQ(player->state, State::BoatDriving);
    }
};

TEST_F(BoatServiceTest, EveryBoatCarriesItsDriverAndLeavesThemOnDeck) {
    for (const auto& record : FactoryBoat::boatConfigs()) {
        DataPlayer::currentBoatData() = record->boatName;
        Launch();
        Board();
        const Vec3 start = PlayerPosition();
        Input::KeyDown(Key::W);
        RunSeconds(2);
        EXPECT_NEAR(Boat()->GetBoatController()->GetVelocCurrent(), record->boatMaxSpeed, 0.1f) << record->boatName;
        // Two seconds at full speed would cover twice the top speed in units. Asking for more than
        // half of that leaves room for speeding up.
        EXPECT_GT(glm::distance(start, PlayerPosition()), record->boatMaxSpeed);

        // Leaving at full throttle, with the key still down.
        Tap("Leave");
        Input::KeyUp(Key::W);
        RunSeconds(1);
        EXPECT_EQ(player->state, State::Default);
        EXPECT_THAT(PlayerPosition(), IsNear(Boat()->GetCameraPosFollow()->Position(), 0.3f)) << record->boatName;
    }
}

TEST_F(BoatServiceTest, RefusesDuringADriveAndAwayFromWater) {
    Launch();
    Board();
    const Ref<BoatObjectManager> driven = Boat();
    Tap("Slots/Boat");
    EXPECT_EQ(Boat(), driven);
    EXPECT_TRUE(RunUntil([] { return IsShowing("You're driving! Can't spawn a new boat."); }, 1));

    // Taking the rod out ends the drive.
    Tap("Slots/Rod");
    EXPECT_FALSE(driven->CheckBoatDriving());
    Teleport(At("/GullHarbour/Markers/Square").GetTransform().Position());
    Tap("Slots/Boat");
    // Fails if either exists: the boat that was driven must be gone, and no new one may have come
    // in its place.
    EXPECT_FALSE(driven || Boat());
    EXPECT_TRUE(RunUntil([] { return IsShowing("No water nearby! Try another spot."); }, 1));
}

TEST_F(BoatServiceTest, NoBoatIsPlacedBeyondABarrier) {
    // The player floats at x 150 and the wall stands at 151, so a boat put down on the far side
    // would have a larger x.
    const float wall = kOpenSea.x + 1;
    Spawn("{layer: Barrier, components: {BoxCollider: {size: [0.2, 20, 200]}}}")
        .GetTransform()
        .SetPosition({wall, 0, kOpenSea.z});
    for (int attempt = 0; attempt < 10; ++attempt) {
        Launch();
        EXPECT_LT(Boat()->GetTransform().Position().x, wall);
    }
}

TEST_F(BoatServiceTest, SwimmerWhoBoardsAndTakesTheRodStandsOnDeck) {
    Launch();
    Board();
    Tap("Slots/Rod");
    RunSeconds(1);
    EXPECT_EQ(player->state, State::Fishing);
    EXPECT_THAT(PlayerPosition(), IsNear(Boat()->GetCameraPosFollow()->Position(), 0.3f));
    EXPECT_TRUE(At("/HUD/Joystick").IsActive());
}

TEST_F(BoatServiceTest, BoatThatIsStillGrowingTakesNoDriver) {
    Teleport(kOpenSea);
    Tap("Slots/Boat");
    Teleport(Boat()->GetTransform().Position() + Vec3(3, -1.2f, 0));
    EXPECT_FALSE(IsShowing("Drive"));
    RunSeconds(0.6);
    EXPECT_TRUE(IsShowing("Drive"));
}

TEST_F(BoatServiceTest, ComingBackStartsTheAbandonedBoatsMinuteAgain) {
    Launch();
    // Away for 59 seconds, back for 1 and away for 59 again: the boat outlives 118 seconds of
    // absence because the visit restarts the count. Two more seconds make the last absence 61,
    // which is over the minute.
    for (const float distance : {45.0f, 0.0f, 45.0f}) {
        Teleport(kOpenSea + kForward * distance);
        RunSeconds(distance > 0 ? 59 : 1);
        ASSERT_TRUE(Boat());
    }
    RunSeconds(2);
    EXPECT_FALSE(Boat());
}

}  // namespace
