/*
 * Tries single pieces of the story without a mission chain to drive them: the pickup minigame, the
 * ring to be reached, the shark scene and the cheat panel. The tests stand in for the missions by
 * passing callbacks or subscribing to the bus, and count what arrives. ReachZoneTest spawns its
 * own walker and ring, while the other tests use the plain game fixture. Several checks depend on
 * timing, so the frames and seconds run between the steps are part of what is tested.
 */
#include "game/data/Events.h"
#include "game/data/FishData.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/missions/CollectionMinigameMission.h"
#include "game/missions/ItemCollectionMinigame.h"
#include "game/missions/LocalTargetMission.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/Mission_1_15_CutsceneShark.h"
#include "game/missions/Mission_Cheat.h"
#include "game/player/CharacterCamera.h"
#include "game/player/PlayerGUI.h"
#include "game/tutorial/IDButton.h"
#include "game/tutorial/IDButtonManager.h"
#include "game/tutorial/TutorialChain.h"
#include "game/world/GameMaster.h"
#include "game/world/TimeManager.h"
#include "host/content/Assets.h"
#include "host/input/Input.h"
#include "host/render/LineRenderer.h"
#include "host/render/Renderer.h"
#include "host/ui/Button.h"
#include "host/ui/Inspection.h"
#include "host/ui/Joystick.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

using StoryPiecesTest = GameTest;

TEST_F(StoryPiecesTest, MinigameCountsItsPickupsInTheStepTextAndEndsAtTheLast) {
    StartGame();
    // The names in listItem are those of the children, and the length of that list is the total
    // that the text shows.
    SceneObject& game = Spawn(R"(
        components: {CollectionMinigameMission: {listItem: [A, B, C]}}
        children:
          - {name: A, template: templates/missions/lens-shard.yaml, position: [0, 0, 0]}
          - {name: B, template: templates/missions/lens-shard.yaml, position: [5, 0, 0]}
          - {name: C, template: templates/missions/lens-shard.yaml, position: [10, 0, 0]})");
    CollectionMinigameMission& minigame = *game.GetComponent<CollectionMinigameMission>();
    std::vector<std::string> texts;
    int done = 0;
    // The first callback runs for each item newly counted and the second when the last one is in.
    // The text is built inside the callback, so it shows that the count has already gone up by
    // then.
    minigame.SetUpMinigame([&] { texts.push_back(minigame.ConvertMissionDes("Shards")); }, [&] { ++done; });
    RunFrames(2);
    EXPECT_EQ(minigame.ConvertMissionDes("Shards"), "Shards(0/3)");
    // An empty text stays empty instead of turning into a bare count.
    EXPECT_EQ(minigame.ConvertMissionDes(""), "");

    // Picked up out of order, and one of them twice over.
    for (const char* name : {"B", "A", "A", "C"}) {
        ItemCollectionMinigame& item = *game.GetTransform().Find(name)->GetComponent<ItemCollectionMinigame>();
        int interactions = 0;
        // The callback given here runs on each use, even on the second use of A, which is already
        // switched off. The minigame does not count that one again, so four uses give three texts.
        item.InteractFunction([&] { ++interactions; });
        EXPECT_EQ(interactions, 1) << name;
        EXPECT_FALSE(item.GetObject().IsActive()) << name;
        EXPECT_EQ(item.GetTitleInteract(), "Collect");
    }
    EXPECT_THAT(texts, testing::ElementsAre("Shards(1/3)", "Shards(2/3)", "Shards(3/3)"));
    EXPECT_EQ(done, 1);
}

class ReachZoneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        // A bare object takes the player's place, so that it stays exactly where the test puts it.
        walker = Spawn("name: Walker").GetTransform();
        // Held as a reference that turns false when the ring is destroyed, which a test below
        // relies on.
        zone = Spawn("template: templates/missions/reach-ring.yaml").GetComponent<LocalTargetMission>();
        zone->GetTransform().SetPosition({100, 2, 100});
    }

    void Init(std::shared_ptr<TutorialChain> chain = nullptr) {
        // The first callback tells of contact with the ring and the second that the step may end;
        // the two come apart only with a tutorial. The last argument is the radius. Called by each
        // test rather than by SetUp, because the tutorial has to be given here.
        zone->InitLocalTargetMission(
            {}, [this] { ++contacts; }, [this] { ++arrivals; }, std::move(chain), walker, 5);
    }

    Ref<Transform> walker;
    Ref<LocalTargetMission> zone;
    int contacts = 0;
    int arrivals = 0;
};

TEST_F(ReachZoneTest, FiresOnceWithinItsRadiusOnTheGroundPlaneWhateverTheHeight) {
    Init();
    // Only x and z count, with a radius of 5. The first two spots are 5.2 and 5.1 away and stay
    // outside, the second of them despite its height of 40. The third is 3 and 4 away, so exactly
    // 5, and is let in although it lies 22 below. The last is the centre, which must not fire
    // again.
    const std::pair<Vec3, int> walk[] = {
        {{105.2f, 2, 100}, 0}, {{100, 40, 105.1f}, 0}, {{103, -20, 104}, 1}, {{100, 2, 100}, 1}};
    for (const auto& [position, expected] : walk) {
        walker->SetPosition(position);
        RunFrames(3);
        EXPECT_EQ(arrivals, expected) << position.x << ", " << position.y << ", " << position.z;
    }
    EXPECT_EQ(contacts, 1);
    EXPECT_FALSE(zone);
}

TEST_F(ReachZoneTest, WithATutorialTheStepEndsOnlyWhenTheTutorialDoes) {
    WriteContent("tutorials/Arrival.yaml", "steps: [{idPosClick: tutorials/buttons.yaml#BuffOption}]");
    SceneObject& button =
        Spawn("{rect: {size: 200}, components: {Image: {}, Button: {}}}", Scene::FindByPath("/HUD")->GetTransform());
    // The tutorial's step names its button by this ID, so the spawned button is registered under
    // it before the ring is set up.
    IDButtonManager::instance()->CreateIDButtonAttach(Assets::Load<IDButton>("tutorials/buttons.yaml#BuffOption"),
                                                      button.GetTransform());
    Init(Assets::Load<TutorialChain>("tutorials/Arrival.yaml"));
    walker->SetPosition({100, 2, 100});
    RunSeconds(0.5);
    // The walker stands at the centre, so contact is made at once, but the step waits for the
    // tutorial.
    EXPECT_EQ(contacts, 1);
    EXPECT_EQ(arrivals, 0);
    button.GetComponent<Button>()->onClick.Raise();
    // The click finishes the tutorial's only step, and the arrival must come within that same
    // call.
    EXPECT_EQ(arrivals, 1);
}

// The controls, the rod and the lines and bobbers of anglers nearby make way for the leap, and come back as they were.
TEST_F(StoryPiecesTest, SharkSceneHidesTheControlsAndTheRodAndEndsWithTheToast) {
    GiveTheRod();
    StartGame();
    RunFrames(2);
    const Ref<Mission_1_15_CutsceneShark> shark = MissionTargetObjectManager::instance()->MissionShark();
    ASSERT_TRUE(shark);
    CharacterCamera& camera = *Scene::Find<CharacterCamera>();
    // Remembered now, because the scene gives the camera another target and must hand this one
    // back.
    const Ref<Transform> followed = camera.FollowTransform;
    player->SetPlayerState(Player::PlayerState::Fishing);
    RunSeconds(0.5);
    const SceneObject& bobber = player->fishing->Bobber().GetObject();
    ASSERT_TRUE(IsOnScreen("CastButton") && bobber.IsActive());
    // Another angler's cast beside the player, its bobber afloat.
    const SceneObject& otherCast = Spawn(R"(
        components: {LineRenderer: {}, FishingLine: {startPoint: Tip, endPoint: Bobber}}
        children:
          - {name: Tip, position: [0, 2, 0]}
          - {name: Bobber, position: [0, 0, 8], children: [{name: Float, template: models/bobber.glb}]})");
    const LineRenderer& otherLine = *otherCast.GetComponent<LineRenderer>();
    const std::vector<Ref<Renderer>> otherBobber =
        otherCast.GetTransform().FindDescendant("Bobber")->GetComponentsInChildren<Renderer>();
    const auto isBobberShown = [&otherBobber] {
        return std::ranges::all_of(otherBobber, [](const Ref<Renderer>& part) { return part->IsEnabled(); });
    };
    RunFrames(2);
    ASSERT_TRUE(otherLine.IsEnabled());
    // all_of is true for an empty list, so without this check the tests of the bobber could pass
    // with no parts to look at.
    ASSERT_FALSE(otherBobber.empty());
    ASSERT_TRUE(isBobberShown());

    shark->ActiveCuscene();
    RunSeconds(0.5);
    // Calling it again in mid-scene must not prolong it: the scene has to be over 0.5 + 3.7 = 4.2
    // seconds after the first call, the same time the replay below is given.
    shark->ActiveCuscene();
    EXPECT_TRUE(shark->IsPlaying());
    for (const char* control : {"Joystick", "LookPad", "Jump", "CastButton", "Bag"})
        EXPECT_FALSE(IsOnScreen(control)) << control;
    // The player's own bobber and line are switched off as objects, whereas the other angler's
    // objects stay and only their renderers are disabled.
    EXPECT_FALSE(bobber.IsActive());
    EXPECT_FALSE(At("/Player/Body/Tackle/Line").IsActive());
    EXPECT_FALSE(otherLine.IsEnabled());
    EXPECT_TRUE(std::ranges::none_of(otherBobber, [](const Ref<Renderer>& part) { return part->IsEnabled(); }));
    EXPECT_NE(camera.FollowTransform, followed);
    EXPECT_TRUE(Scene::FindByPath("/SharkLeap/Shark")->GetTransform().ChildCount() > 0);
    RunSeconds(3.7);
    EXPECT_FALSE(shark->IsPlaying());
    EXPECT_EQ(player->state, Player::PlayerState::Fishing);
    // The controls get a little longer than the scene itself, since they must be ready to tap and
    // not merely visible.
    RunSeconds(0.3);
    for (const char* control : {"Joystick", "Jump", "CastButton", "Bag"}) EXPECT_TRUE(CanTap(control)) << control;
    EXPECT_TRUE(bobber.IsActive());
    EXPECT_TRUE(otherLine.IsEnabled());
    EXPECT_TRUE(isBobberShown());
    EXPECT_EQ(camera.FollowTransform, followed);
    EXPECT_TRUE(IsShowing("There it is! That shark's mine!"));

    // It can be played again.
    shark->ActiveCuscene();
    RunSeconds(4.2);
    EXPECT_FALSE(shark->IsPlaying());
    // The target must be the original one after the replay too, not one left over from the first
    // showing.
    EXPECT_EQ(camera.FollowTransform, followed);
}

TEST_F(StoryPiecesTest, CheatPanelIsBuiltButNeverShownAndPostsOnTheMissionChannels) {
    StartGame();
    RunFrames(2);
    EXPECT_TRUE(std::ranges::none_of(InspectCanvas(),
                                     [](const VisibleElement& element) { return element.path.starts_with("/Cheat"); }));
    // The panel is never shown, so a search of active objects alone would not find it.
    const Mission_Cheat& cheat = *Scene::Find<Mission_Cheat>(Include::Inactive);
    ASSERT_EQ(cheat.Buttons().size(), 14u);

    std::vector<Bait> baits;
    std::vector<std::string> catches;
    // The player serves as the owner of both subscriptions.
    Kivro::StaticBus<Mission_Event_Bait>::Subscribe(
        *player, [&](const Mission_Event_Bait& event) { baits.push_back(event.Bait); });
    Kivro::StaticBus<Mission_Event_FishingInfor>::Subscribe(
        *player, [&](const Mission_Event_FishingInfor& event) { catches.push_back(event.FishData->fishName); });
    // Raises the click directly, because a hidden button cannot be tapped. A label that matches no
    // button presses nothing, and the missing event then fails the checks below.
    const auto press = [&](std::string_view label) {
        for (const Ref<Button>& button : cheat.Buttons()) {
            if (button->GetComponentInChildren<Text>(Include::Inactive)->GetText() == label) button->onClick.Raise();
        }
    };
    press("Fishing Use Bait");
    press("Fishing No Bait");
    press("Catch fish type GinsuShark");
    // The two bait buttons each post a bait and a catch of Perch, while the third posts a catch
    // only, hence two baits but three catches.
    EXPECT_THAT(baits, testing::ElementsAre(Bait::Coal, Bait::Empty));
    EXPECT_THAT(catches, testing::ElementsAre("Perch", "Perch", "GinsuShark"));

    press("Night time");
    // Compared exactly, which works because no frame runs after the press and the clock has not
    // moved on.
    EXPECT_EQ(Scene::Find<GameMaster>()->timeManager()->timeOfDay, 18);
}

}  // namespace
