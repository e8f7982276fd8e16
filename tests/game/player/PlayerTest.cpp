/*
 * Follows the player through islands, death, held fish, the barred zone and ladders. Tests of
 * saved state write it before starting the game, because the start is what reads it; others use
 * the sandbox, where they can spawn their own triggers. Results are read from the player's
 * position and state, the camera, the saved data and the events posted along the way.
 */
#include "game/data/CaughtFish.h"
#include "game/data/DataPlayer.h"
#include "game/data/Events.h"
#include "game/data/FactoryFish.h"
#include "game/missions/DataMission.h"
#include "game/player/Character.h"
#include "game/player/CharacterCamera.h"
#include "game/player/PlayerControl.h"
#include "game/world/Island.h"
#include "game/world/Ladder.h"
#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;
using State = Player::PlayerState;

namespace {

class PlayerTest : public GameTest {
protected:
    // Scene paths have no spaces, unlike saved names: the island saved as "Coral Key" is found
    // under "CoralKey".
    static Vec3 SpawnOf(const std::string& island) {
        return At("/" + island + "/Markers/Spawn").GetTransform().Position();
    }
};

TEST_F(PlayerTest, StartsOnTheSavedIsland) {
    DataPlayer::island() = "Coral Key";
    StartGame();
    EXPECT_THAT(PlayerPosition(), IsNear(SpawnOf("CoralKey"), 0.3f));
}

TEST_F(PlayerTest, StartsOnTheDefaultIslandIfTheSavedOneIsGone) {
    DataPlayer::island() = "Atlantis";
    StartGame();
    // The message is Vietnamese for "Island not found" and is compared as it stands, so changing
    // the wording in the game means changing it here.
    EXPECT_EQ(CountLogged(LogLevel::Error, "Không tìm thấy đảo: Atlantis"), 1);
    EXPECT_THAT(PlayerPosition(), IsNear(SpawnOf("GullHarbour"), 0.3f));
    // The unknown name is also replaced in the save, so the next start does not run into it again.
    EXPECT_EQ(DataPlayer::island(), "Gull Harbour");
}

TEST_F(PlayerTest, DrowningAtSeaRespawnsOnceOnTheLastIsland) {
    StartGame();
    int deaths = 0;
    Kivro::StaticBus<Event_Player_Dead>::Subscribe(*player, [&] { ++deaths; });
    // Landing here first makes Coral Key the last island. Without it, a respawn there could not be
    // told from one on the default island.
    Teleport(SpawnOf("CoralKey"));
    Teleport({170, -5, 0});
    EXPECT_FALSE(player->currentIsland);
    EXPECT_EQ(player->state, State::Swimming);

    RunSeconds(15.5);
    EXPECT_FALSE(player->control->canMove);
    // A second death while the first is still being handled must be ignored, which is why the
    // count ends at 1.
    player->PlayerDead();
    // Six seconds cover the wait and the move back to land, after which control is returned.
    RunSeconds(6);
    EXPECT_THAT(PlayerPosition(), IsNear(SpawnOf("CoralKey"), 0.3f));
    EXPECT_EQ(player->state, State::Default);
    EXPECT_TRUE(player->control->canMove);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerTest, AnIslandsTriggerMakesItCurrentAndSavesItOnlyOnTheWayIn) {
    StartSandbox();
    // Each trigger is 20 wide, so West covers x from -50 to -30 and East from -35 to -15. They
    // share the strip from -35 to -30, where -32 lies.
    const auto island = [&](int x, std::string_view name) {
        return Spawn(fmt::format("{{layer: Island, position: [{}, 0, 0], components: {{BoxCollider: {{isTrigger: true, "
                                 "size: [20, 10, 20]}}, Island: {{islandName: {}}}}}}}",
                                 x, name))
            .GetComponent<Island>();
    };
    const Ref<Island> west = island(-40, "West");
    const Ref<Island> east = island(-25, "East");
    Teleport({-45, 0, 0});
    EXPECT_EQ(player->currentIsland, west);
    EXPECT_EQ(DataPlayer::island(), "West");

    // Where the two overlap, the later one counts; leaving the first then leaves the player on none.
    Teleport({-32, 0, 0});
    EXPECT_EQ(player->currentIsland, east);
    Teleport({-20, 0, 0});
    EXPECT_FALSE(player->currentIsland);
    // Leaving an island clears the current one but not the saved name, which still holds the last
    // island entered.
    EXPECT_EQ(DataPlayer::island(), "East");
}

TEST_F(PlayerTest, CameraStepsBackByTheWeightOfABigFish) {
    StartSandbox();
    const std::string species = FactoryFish::fishConfigs()[0]->fishName;
    const float rest = player->characterCamera->DefaultDistance;
    // 701 and 700 mark the edge of a step: above 700 the camera goes to 15, at exactly 700 it
    // stays at 13. A light big fish and a heavy small one leave it at rest, so both size and
    // weight count.
    const std::tuple<FishSize, float, float> cases[] = {{FishSize::Big, 2500, 25},  {FishSize::Big, 1800, 17},
                                                        {FishSize::Big, 701, 15},   {FishSize::Big, 700, 13},
                                                        {FishSize::Big, 100, rest}, {FishSize::Small, 2500, rest}};
    for (const auto& [size, weight, distance] : cases) {
        const CaughtFish fish{.fishName = species, .size = size, .weight = weight};
        player->SetPlayerState(State::HoldingFish, &fish);
        RunSeconds(1);
        EXPECT_EQ(player->characterCamera->TargetDistance, distance) << weight;
    }
}

TEST_F(PlayerTest, HeldFishStaysInTheHandsAndAVanishedSpeciesShowsNothing) {
    StartSandbox();
    const Transform& body = player->character->GetTransform();
    // The held fish is added as the body's last child, so the count taken now is also the index at
    // which it will be found.
    const int emptyHanded = body.ChildCount();
    const FishData& species = *FactoryFish::fishConfigs()[0];
    CaughtFish fish{.fishName = species.fishName};
    player->SetPlayerState(State::HoldingFish, &fish);
    // Walking sideways turns and moves the body, so a fish left at the spot where it was first
    // placed would no longer match the hand.
    Input::KeyDown(Key::D);
    RunSeconds(1);
    EXPECT_THAT(body.Child(emptyHanded).Position(), IsNear(player->character->HandFor(species.size).Position()));

    fish.fishName = "Extinct";
    player->SetPlayerState(State::HoldingFish, &fish);
    RunFrames();
    // The count is back to that of empty hands: the earlier fish is gone and the unknown species
    // has put nothing in its place.
    EXPECT_EQ(body.ChildCount(), emptyHanded);
}

TEST_F(PlayerTest, SpecialZoneTurnsThePlayerBackAndAnnouncesItsOpeningOnce) {
    StartGame();
    const SceneObject& barrier = At("/EmberIsle/Barrier");
    // The ray tests the barrier's own layer, so other scenery cannot be hit, and it finds the
    // wall's face wherever the scene puts it. The player is then set 3 units in front of it.
    const auto wall = Physics::Raycast({170, 0, 120}, kForward, 150, LayerMask::Of(barrier.GetLayer()));
    ASSERT_TRUE(wall);
    Teleport(wall->point + Vec3(0, -1.2f, -3));
    Input::KeyDown(Key::W);
    EXPECT_TRUE(RunUntil([] { return IsShowing("You need to equip the Magma Rod."); }));
    Input::KeyUp(Key::W);

    // A finished mission alone does not open the zone; the chain set below must be done as well.
    Kivro::StaticBus<Event_Mission_Complete>::Post();
    EXPECT_TRUE(barrier.IsActive());
    DataMission::SetMissionChainDone("MissionChain_1_11");
    for (const bool isFirstTime : {true, false}) {
        // The wait lets earlier messages leave the screen, so a text seen afterwards belongs to
        // the event just posted.
        RunSeconds(5);
        Kivro::StaticBus<Event_Mission_Complete>::Post();
        RunSeconds(0.5);
        EXPECT_EQ(IsShowing("Ember Isle has been opened."), isFirstTime);
    }

    // On a fresh start with the chain already done, the barrier is down without any event.
    StartGame();
    EXPECT_FALSE(At("/EmberIsle/Barrier").IsActive());
}

TEST_F(PlayerTest, LadderGivesTheNearestPointAndHowFarBeyondItsEnds) {
    const auto ladder =
        Spawn("{position: [5, 0, 0], components: {Ladder: {LadderSegmentBottom: [0, 1, 0], LadderSegmentLength: 3}}}")
            .GetComponent<Ladder>();
    // The ladder runs from y = 1 to y = 4. Height 0 gives its bottom and -1, height 2 lies on it
    // and gives 0, and height 6 gives its top and 2.
    for (const auto& [height, nearest, beyond] : {std::array{0.0f, 1.0f, -1.0f}, {2, 2, 0}, {6, 4, 2}}) {
        // A value that no case expects, so a call that leaves it untouched fails the check.
        float state = 99;
        EXPECT_THAT(ladder->ClosestPointOnLadderSegment({0, height, 0}, state), IsNear(Vec3(5, nearest, 0)));
        EXPECT_EQ(state, beyond);
    }
}

}  // namespace
