/*
 * Checks the prompts that a player meets near objects and shopkeepers: the list of options for
 * what lies ahead, and the Talk button that leads to a keeper's box and shop. PlaceThing sets an
 * object at an angle and distance from the player, while StandBefore moves the player to face a
 * keeper's marker. The tests then use keys, taps or direct calls and look at what is on screen.
 * Many also read the player's canMove, which has to come back once a box or shop is closed.
 */
#include "game/dialog/ConversationOptionUI.h"
#include "game/dialog/ConversationUIManager.h"
#include "game/dialog/InteractiveGUI.h"
#include "game/dialog/PlayerMissionInteract.h"
#include "game/player/PlayerControl.h"
#include "game/world/InteractObject.h"
#include "host/anim/Animator.h"
#include "host/input/Input.h"
#include "host/ui/RectTransform.h"
#include "kivro/view/View.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

// Stays busy until the test calls `done`.
class Thing : public InteractObject {
public:
    void InteractFunction(std::function<void()> doneInteract) override {
        ++uses;
        done = std::move(doneInteract);
    }
    std::string GetTitleInteract() const override { return Name(); }

    int uses = 0;
    // Empty until the first use, so a test must make sure that `uses` has risen before it calls
    // this.
    std::function<void()> done;
};

class PromptsTest : public GameTest {
protected:
    Thing& PlaceThing(const std::string& name, float degrees, float distance = 3) {
        SceneObject& object = Spawn("{components: {SphereCollider: {radius: 0.1}, BoxCollider: {size: 0.1}}}");
        object.SetName(name);
        // The angle turns about the vertical axis from the world's forward direction, not from
        // where the player looks. The callers count on a player who still faces that way.
        object.GetTransform().SetPosition(PlayerPosition() + Euler(0, degrees, 0) * kForward * distance);
        auto& thing = object.AddComponent<Thing>();
        RunFrames(4);
        return thing;
    }

    void StartOnTheLawn() {
        StartSandbox();
        RunSeconds(0.5);
    }

    void StandBefore(const std::string& keeper, float distance = 3) {
        const Transform& marker = At(keeper).GetTransform();
        // Facing the keeper means looking against the marker's forward direction: a marker turned
        // to 90 puts the player at 270.
        Teleport(marker.Position() + marker.Forward() * distance + Vec3(0, 0.2f, 0), marker.EulerAngles().y + 180);
        RunSeconds(0.3);
    }

    void Press(Key key) {
        Input::KeyDown(key);
        RunFrames();
        Input::KeyUp(key);
        RunFrames();
    }

    static size_t OptionCount() { return Scene::FindAll<ConversationOptionUI>().size(); }

    static constexpr const char* kTackleSeller = "/GullHarbour/Markers/TackleShopKeeper";
};

TEST_F(PromptsTest, OptionsFollowWhatLiesInTheCone) {
    StartOnTheLawn();
    const float cone = Scene::Find<PlayerMissionInteract>()->AngleCheckInteract();
    ASSERT_GT(cone, 45);  // Or a newcomer beside a person finds no prompt.
    // Just outside the cone, while Edge lies exactly on its other border and still counts. Far is
    // straight ahead but out of reach, which leaves Edge and Ahead as the two options.
    PlaceThing("Beside", cone + 0.1f);
    PlaceThing("Far", 0, 5.5f);
    Thing& edge = PlaceThing("Edge", -cone);
    Thing& ahead = PlaceThing("Ahead", 0);
    EXPECT_EQ(OptionCount(), 2u);

    // Behind the player, at the same distance as before, so it is the angle that removes the
    // option.
    edge.GetTransform().SetPosition({0, 0, -3});
    RunFrames(3);
    EXPECT_TRUE(IsShowing("Ahead") && !IsShowing("Edge"));

    ahead.GetObject().Destroy();
    RunFrames(3);
    EXPECT_EQ(OptionCount(), 0u);
    EXPECT_FALSE(At("/HUD/Main/Prompts/Options").IsActive());
}

TEST_F(PromptsTest, ChoosingAnOptionWithdrawsAllUntilTheInteractionIsOver) {
    StartOnTheLawn();
    const Thing& first = PlaceThing("First", 10);
    const Thing& second = PlaceThing("Second", -10);
    // Both fingers go down and up in the same frames, so the second option is let go before it
    // could vanish from the screen. Only the first may run.
    Input::FingerDown(0, CenterOf("First"));
    Input::FingerDown(1, CenterOf("Second"));
    RunFrames();
    Input::FingerUp(0);
    Input::FingerUp(1);
    RunSeconds(0.5);
    ASSERT_EQ(first.uses, 1);
    EXPECT_EQ(second.uses, 0);
    EXPECT_EQ(OptionCount(), 0u);

    // Neither thing has moved, so ending the interaction is enough to bring both options back.
    first.done();
    RunFrames(2);
    EXPECT_EQ(OptionCount(), 2u);
}

TEST_F(PromptsTest, RepeatedIdKeepsItsFirstOptionAndALongTextMakesATallerOne) {
    StartOnTheLawn();
    ConversationUIManager& list = *Scene::Find<ConversationUIManager>();
    std::string chosen;
    list.AddOptionInteract(nullptr, 7, "Collect", [&] { chosen += "first"; });
    // Id 7 is taken, so this call changes neither the text nor the function: tapping "Collect"
    // later runs the first one.
    list.AddOptionInteract(nullptr, 7, "Again", [&] { chosen += "second"; });
    list.AddOptionInteract(nullptr, 8, "Claim Reward A Light in the Long Dark Night", {});
    RunFrames();
    const auto options = Scene::FindAll<ConversationOptionUI>();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_GE(RectTransform::Of(*options[0]).Size().y, 96);
    EXPECT_GT(RectTransform::Of(*options[1]).Size().y, RectTransform::Of(*options[0]).Size().y + 30);

    Tap("Collect");
    EXPECT_EQ(chosen, "first");
    EXPECT_EQ(OptionCount(), 1u);
}

TEST_F(PromptsTest, EveryKeeperOpensTheirOwnShopByKeysAndLetsThePlayerGo) {
    // Each row holds the keeper's marker, the offer in their box, and a text that proves the right
    // shop opened.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"/GullHarbour/Markers/FishMarketKeeper", "Sell", "Fish Market"},
        {kTackleSeller, "Buy", "Bamboo Rod"},
        {"/GullHarbour/Markers/BoatyardKeeper", "Buy", "Rowboat"},
        {"/CoralKey/Markers/FishMarketKeeper", "Sell", "Fish Market"},
        {"/CoralKey/Markers/TackleShopKeeper", "Buy", "Reef Runner"},
        {"/EmberIsle/Markers/FishMarketKeeper", "Sell", "Fish Market"},
    };
    StartGame();
    for (const auto& [keeper, offer, inShop] : cases) {
        SCOPED_TRACE(keeper);
        StandBefore(keeper, 8);
        EXPECT_FALSE(IsShowing("Talk"));
        StandBefore(keeper);
        Press(Key::E);
        RunSeconds(0.5);
        EXPECT_TRUE(IsShowing(offer));
        EXPECT_FALSE(player->control->canMove);

        // The same key now takes the offer instead of opening the box, and Escape then closes the
        // shop.
        Press(Key::E);
        RunSeconds(1);
        EXPECT_TRUE(IsShowing(inShop));
        Press(Key::Escape);
        RunSeconds(1);
        EXPECT_TRUE(player->control->canMove && IsShowing("Talk") && !Scene::Find<Kivro::View>());
    }
}

TEST_F(PromptsTest, OpenBoxKeepsItsKeeperAndLeavesNoTalkButtonOutOfReach) {
    StartGame();
    StandBefore(kTackleSeller);
    Tap("Talk");
    // Moves the player out of reach with the box open; the keeper's words must still be there
    // three seconds later.
    StandBefore(kTackleSeller, 8);
    RunSeconds(3);
    EXPECT_TRUE(
        IsShowing("Looking to upgrade your rod or stock up on bait? \nA good fisherman is only as good as his gear!"));

    Press(Key::Digit1);
    EXPECT_EQ(player->state, Player::PlayerState::Default);
    Tap("Joystick");
    RunSeconds(0.5);
    EXPECT_TRUE(player->control->canMove);
    EXPECT_FALSE(IsShowing("Talk") || IsShowing("Buy"));
}

TEST_F(PromptsTest, HastyPlayerIsNeverLockedWithoutABoxNorGivenTwoShops) {
    StartGame();
    StandBefore(kTackleSeller);
    InteractiveGUI& prompt = *Scene::Find<InteractiveGUI>();
    prompt.OpenDialogue();
    prompt.CloseDialogue();
    // The box is reopened soon after it was closed. If the closing still had work to finish, it
    // would take the new box down, and the wait of a second gives that time to show.
    RunFrames(5);
    prompt.OpenDialogue();
    RunSeconds(1);
    EXPECT_TRUE(IsShowing("Goodbye"));

    // The calls come five frames apart, so the later ones arrive when a shop has already been
    // asked for. They must not add a second.
    for (int tap = 0; tap < 3; ++tap) {
        prompt.OpenView();
        RunFrames(5);
    }
    EXPECT_EQ(Scene::FindAll<Kivro::View>().size(), 1u);

    prompt.OpenDialogue();
    // Switching the prompt off in the middle of a talk has to release the player, since no box
    // remains to be closed.
    prompt.GetObject().SetActive(false);
    EXPECT_TRUE(player->control->canMove);
}

TEST_F(PromptsTest, KeeperIsNotAnnouncedWhileAnOptionIsUp) {
    StartOnTheLawn();
    PlaceThing("Shard", 0);
    // The keeper stands close beside the shard, near enough for a Talk button, so its absence is
    // due to the option.
    Spawn("{layer: Keeper, position: [1, 1.6, 3], components: {SphereCollider: {}, NPC: {}}}");
    RunFrames(4);
    EXPECT_TRUE(IsShowing("Shard") && !IsShowing("Talk"));
}

TEST_F(PromptsTest, KeeperWavesThePlayerOverAndThenChats) {
    StartGame();
    const Animator& body = *At(kTackleSeller).GetComponentInChildren<Animator>();
    EXPECT_EQ(body.CurrentState(), "Idle");
    // The wave reaches further than the button: at 10 the keeper already waves, while at 8 there
    // is still no Talk to press.
    StandBefore(kTackleSeller, 10);
    EXPECT_EQ(body.CurrentState(), "Wave");
    StandBefore(kTackleSeller);
    EXPECT_EQ(body.CurrentState(), "Talk");
}

}  // namespace
